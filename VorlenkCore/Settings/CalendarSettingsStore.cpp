/*
 * Loads the calendar switch and the set of hidden calendars at construction, then serves reads
 * from memory while setters write changes back.
 */
#include "VorlenkCore/Settings/CalendarSettingsStore.h"

namespace vorlenk {

const QString CalendarSettingsStore::enabledKey = QStringLiteral("calendar.enabled");
const QString CalendarSettingsStore::hiddenKey = QStringLiteral("calendar.hiddenCalendars");

CalendarSettingsStore::CalendarSettingsStore(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)),
      isEnabled_(defaults_->boolValue(enabledKey).value_or(false)) {
    // Only hidden ids are stored, so a calendar not in the list counts as shown, and with no
    // stored list nothing is hidden.
    const QStringList hidden = defaults_->stringListValue(hiddenKey).value_or(QStringList());
    hiddenCalendarIds_ = QSet<QString>(hidden.cbegin(), hidden.cend());
}

void CalendarSettingsStore::setEnabled(bool enabled) {
    const bool changed = enabled != isEnabled_;
    isEnabled_ = enabled;
    defaults_->set(enabledKey, enabled);
    if (changed)
        emit isEnabledChanged();
}

// Repeating a call leaves the set as it was but still signals and writes.
void CalendarSettingsStore::setShown(bool shown, const QString& calendarId) {
    if (shown)
        hiddenCalendarIds_.remove(calendarId);
    else
        hiddenCalendarIds_.insert(calendarId);
    emit hiddenCalendarIdsChanged();
    // QSet has no fixed order, so the order of the stored list carries no meaning.
    defaults_->set(hiddenKey, QStringList(hiddenCalendarIds_.cbegin(), hiddenCalendarIds_.cend()));
}

} // namespace vorlenk

#include "moc_CalendarSettingsStore.cpp"
