/*
 * Turns completion instants into row texts, with the zone, the current day and the line pattern
 * fixed once by the constructor. A row passes its instant to text() and that result to line().
 */
#include "VorlenkUI/Design/CompletedAtTexts.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

CompletedAtTexts::CompletedAtTexts(const QTimeZone& zone, const QDateTime& now, const QLocale& locale)
    : zone_(zone), locale_(locale), calendar_(Calendar::gregorian(zone)), today_(now.toTimeZone(zone).date()),
      lineFormat_(uiText("logbook.completedAt", "completed %@")) {}

QString CompletedAtTexts::text(const QDateTime& completedAt) {
    const QDate day = completedAt.toTimeZone(zone_).date();
    // Today's rows show their time, which the day alone does not give.
    if (day == today_)
        return DateTexts::time(completedAt, calendar_, locale_);
    // The key is the day in zone_, so 09:00 and 17:00 of one past day share an entry.
    auto found = days_.constFind(day);
    if (found == days_.constEnd())
        found = days_.insert(day, DateTexts::instant(completedAt, u"yMMMd", calendar_, locale_));
    return *found;
}

QString CompletedAtTexts::line(const QString& text) const {
    QString line = lineFormat_;
    return line.replace(QLatin1String("%@"), text);
}

} // namespace vorlenk
