#pragma once

#include <QLocale>

namespace vorlenk {

// The first weekday a locale starts its weeks on, in the calendar's numbering (Sunday 1 … Saturday 7;
// Qt counts Monday as 1 and Sunday as 7): every calendar grid, week and weekday picker of the programs
// takes it through the calendar they make from it.
struct FirstWeekday {
    static int of(const QLocale& locale) { return int(locale.firstDayOfWeek()) % 7 + 1; }
    // How many days a day of that weekday (Sunday 1 … Saturday 7) lies after the start of its week.
    static int daysIntoWeek(int weekday, int firstWeekday) {
        return (weekday - std::clamp(firstWeekday, 1, 7) + 7) % 7;
    }
    // The first day of the week holding that date, for weeks starting on that first weekday.
    static QDate weekStart(const QDate& date, int firstWeekday) {
        return date.addDays(-daysIntoWeek(date.dayOfWeek() % 7 + 1, firstWeekday));
    }
};

} // namespace vorlenk
