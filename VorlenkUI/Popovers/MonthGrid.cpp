/*
 * Lays out a month by day arithmetic from its first day. Moving to another month rebuilds the grid
 * from the shifted anchor, so no cells carry over.
 */
#include "VorlenkUI/Popovers/MonthGrid.h"

#include <algorithm>

namespace vorlenk {

MonthGrid MonthGrid::containing(const DayDate& day, const Calendar& calendar) {
    const DayDate start{day.year, day.month, 1};
    const qint64 count = DayDate::daysInMonth(start.year, start.month, calendar);
    // Adding 7 keeps the remainder from going negative: a month starting on Sunday (1) in a week
    // starting on Monday (2) has (1 - 2 + 7) % 7 = 6 leading days.
    const qint64 leading = (toRaw(start.weekday(calendar)) - calendar.firstWeekday + 7) % 7;
    // Rounds up to whole weeks: 6 leading and 31 own days give 49 / 7 * 7 = 42... that is, (6 + 31
    // + 6) / 7 = 6 weeks, 42 cells.
    const qint64 cells = (leading + count + 6) / 7 * 7;
    MonthGrid grid;
    grid.anchor = start;
    grid.month = start.month;
    grid.days.reserve(static_cast<size_t>(cells));
    for (qint64 i = 0; i < cells; ++i)
        grid.days.push_back(start.addingDays(i - leading));
    return grid;
}

MonthGrid MonthGrid::shifted(qint64 months, const Calendar& calendar) const {
    return containing(anchor.addingMonths(months, calendar), calendar);
}

std::vector<DayDate> MonthGrid::cells(int rows, const Calendar&) const {
    std::vector<DayDate> result = days;
    // A default-made grid has no last day to continue from, and back() on an empty vector is
    // undefined.
    if (result.empty())
        return result;
    const DayDate last = result.back();
    // Signed on purpose: a grid longer than the rows asked for gives a negative count and the loop
    // does not run.
    const qint64 missing = qint64(rows) * 7 - qint64(result.size());
    for (qint64 i = 0; i < missing; ++i)
        result.push_back(last.addingDays(i + 1));
    return result;
}

QString MonthGrid::weekdayLetter(int day, const QLocale& locale) {
    const QString narrow = locale.standaloneDayName(day, QLocale::NarrowFormat);
    if (std::any_of(narrow.cbegin(), narrow.cend(), [](QChar c) { return c.isLetter(); }))
        return narrow;
    return locale.standaloneDayName(day, QLocale::ShortFormat).left(1);
}

QStringList MonthGrid::weekdaySymbols(const Calendar& calendar, const QLocale& locale) {
    // The locale numbers Monday 1 to Sunday 7; the calendar Sunday 1 to Saturday 7.
    QStringList sundayFirst;
    for (int day : {7, 1, 2, 3, 4, 5, 6})
        sundayFirst.append(weekdayLetter(day, locale));
    const int first = std::clamp(calendar.firstWeekday, 1, 7) - 1;
    return sundayFirst.mid(first) + sundayFirst.mid(0, first);
}

} // namespace vorlenk
