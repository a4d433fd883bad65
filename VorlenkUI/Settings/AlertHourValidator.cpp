/*
 * Judges typed text by the hour texts NotificationSettingsPaneModel writes and reads: text it
 * reads as an hour is acceptable, the beginning of one may be typed on, and fixup puts the stored
 * hour back in place of text that is no hour.
 */
#include "VorlenkUI/Settings/AlertHourValidator.h"

#include "VorlenkUI/Settings/NotificationSettingsPaneModel.h"

namespace vorlenk {

QValidator::State AlertHourValidator::validate(QString& input, int&) const {
    if (NotificationSettingsPaneModel::hourFromText(input) >= 0)
        return Acceptable;
    const QString typed = input.simplified();
    if (typed.isEmpty())
        return Intermediate;
    // Both sides are simplified, so a special space in an hour text still matches a typed plain
    // one.
    for (int hour = 0; hour < 24; ++hour)
        if (NotificationSettingsPaneModel::hourText(hour).simplified().startsWith(typed, Qt::CaseInsensitive))
            return Intermediate;
    return Invalid;
}

void AlertHourValidator::fixup(QString& input) const {
    if (NotificationSettingsPaneModel::hourFromText(input) < 0)
        input = NotificationSettingsPaneModel::hourText(storedHour_);
}

void AlertHourValidator::setStoredHour(int hour) {
    if (hour == storedHour_)
        return;
    storedHour_ = hour;
    emit storedHourChanged();
}

} // namespace vorlenk

#include "moc_AlertHourValidator.cpp"
