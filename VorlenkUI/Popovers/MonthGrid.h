#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QLocale>
#include <QStringList>
#include <vector>

namespace vorlenk {

// One displayed month of the month calendar: its cells in reading order, whole weeks that start on the
// calendar's first weekday (spill-over days of the neighbouring months fill the first and last rows),
// the first of the month and the month's number, which tells its own days from the spill-over. Pure
// values; every computation takes the calendar, so the week start follows the user's settings.
struct MonthGrid {
    DayDate anchor;
    std::vector<DayDate> days;
    qint64 month = 1;

    // The grid of the month that holds `day`.
    static MonthGrid containing(const DayDate& day, const Calendar& calendar);
    // The grid `months` months after this one's (negative: earlier); 0 rebuilds the same month.
    MonthGrid shifted(qint64 months, const Calendar& calendar) const;
    // The cells padded at the end with the following days to `rows` whole weeks; never shortened.
    std::vector<DayDate> cells(int rows, const Calendar& calendar) const;
    // The seven very short weekday headings, starting on the calendar's first weekday.
    static QStringList weekdaySymbols(const Calendar& calendar, const QLocale& locale);
    // The locale's very short name of a weekday (Monday 1 to Sunday 7): a letter, also where the locale
    // has only digits for it (the C locale), which then gives the first letter of the short name.
    static QString weekdayLetter(int day, const QLocale& locale);

    bool operator==(const MonthGrid&) const = default;
};

} // namespace vorlenk
