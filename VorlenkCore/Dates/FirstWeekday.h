#pragma once

#include <QLocale>

namespace vorlenk {

// The first weekday a locale starts its weeks on, in the calendar's numbering (Sunday 1 … Saturday 7;
// Qt counts Monday as 1 and Sunday as 7): every calendar grid, week and weekday picker of the programs
// takes it through the calendar they make from it.
struct FirstWeekday {
    static int of(const QLocale& locale) { return int(locale.firstDayOfWeek()) % 7 + 1; }
};

} // namespace vorlenk
