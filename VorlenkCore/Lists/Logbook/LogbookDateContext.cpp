/*
 * Works out the period boundaries of the logbook once from a single moment, with all of them
 * following the given calendar. A start the calendar cannot give falls back to a nearby known
 * time.
 */
#include "VorlenkCore/Lists/Logbook/LogbookDateContext.h"

namespace vorlenk {

LogbookDateContext::LogbookDateContext(const QDateTime& now, const Calendar& calendar) : now(now) {
    const QDate date = calendar.dateOf(now);
    const qint64 year = Calendar::yearOf(date);
    const QDateTime monthStart = calendar.startOfDay(year, date.month(), 1).value_or(now);
    yearStart = calendar.startOfDay(year, 1, 1).value_or(now);
    // Days of the week run from Monday as 1, so a Wednesday, 3, goes back two days.
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    thisWeekStart =
        monday.isValid()
            ? calendar.startOfDay(Calendar::yearOf(monday), monday.month(), monday.day()).value_or(now)
            : now;
    lastMonthStart = calendar.startOfDay(year, date.month() - 1, 1).value_or(monthStart);
    lastMonthEnd = monthStart;
    lastYearStart = calendar.startOfDay(year - 1, 1, 1).value_or(yearStart);
    lastYearEnd = yearStart;
}

} // namespace vorlenk
