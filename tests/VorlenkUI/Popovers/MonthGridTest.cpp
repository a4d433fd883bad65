/*
 * Checks how a month is laid out in whole weeks: the day that opens the grid, the number of cells,
 * moves by months, equality, and the letters that head the columns. The grids come from
 * MonthGrid::containing with literal dates, and the results are compared as plain values. The two
 * Berlin calendars below differ only in their first weekday, so a month tried with both shows what
 * that setting changes.
 */
#include "VorlenkUI/Popovers/MonthGrid.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// The last argument is the first weekday, counted from 1 for Sunday to 7 for Saturday.
const Calendar sundayFirst = Calendar::gregorian(QTimeZone("Europe/Berlin"), 1);
const Calendar mondayFirst = Calendar::gregorian(QTimeZone("Europe/Berlin"), 2);

// The day may be any day of the month under test; firstCell and cells are the expected result, and
// firstCell can lie in the month before.
struct GridCase {
    const char* name;
    DayDate day;
    Calendar calendar;
    DayDate firstCell;
    size_t cells;
};

TEST(MonthGrid, FillsWholeWeeksFromTheCalendarsFirstWeekday) {
    // A cell count is the lead days plus the month's length, rounded up to full weeks. December
    // 2024 needs 6 + 31 = 37, so 42 cells, Monday first, but 0 + 31, so 35, Sunday first.
    const std::vector<GridCase> cases{
        // May 2024 has 31 days and starts on a Wednesday: two April days lead, 5 rows.
        {"31 days from a Wednesday, Monday first", {2024, 5, 17}, mondayFirst, {2024, 4, 29}, 35},
        // February 2027 starts on a Monday and has 28 days: exactly four rows, nothing before it.
        {"28-day February from the first weekday", {2027, 2, 10}, mondayFirst, {2027, 2, 1}, 28},
        // December 2024 starts on a Sunday: six lead days Monday first, 6 rows.
        {"first day on the last weekday", {2024, 12, 31}, mondayFirst, {2024, 11, 25}, 42},
        {"the same month Sunday first has no lead", {2024, 12, 1}, sundayFirst, {2024, 12, 1}, 35},
        // September 2024 (30 days) starts on a Sunday: 5 rows Sunday first, 6 rows Monday first.
        {"30 days from a Sunday, Sunday first", {2024, 9, 30}, sundayFirst, {2024, 9, 1}, 35},
        {"30 days from a Sunday, Monday first", {2024, 9, 1}, mondayFirst, {2024, 8, 26}, 42},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MonthGrid grid = MonthGrid::containing(c.day, c.calendar);
        EXPECT_EQ(grid.anchor, (DayDate{c.day.year, c.day.month, 1}));
        EXPECT_EQ(grid.month, c.day.month);
        // Stops here on a wrong size, because front() on an empty vector is undefined.
        ASSERT_EQ(grid.days.size(), c.cells);
        EXPECT_EQ(grid.days.front(), c.firstCell);
        // Consecutive days, and the first of the month where the lead ends.
        for (size_t i = 1; i < grid.days.size(); ++i)
            EXPECT_EQ(grid.days[i], grid.days[i - 1].addingDays(1));
        // In May 2024 this is 2, and 29 April plus 2 days is the anchor. Were the anchor not among
        // the cells, the index would be the cell count and the next check would fail.
        const auto anchorAt = std::find(grid.days.begin(), grid.days.end(), grid.anchor) - grid.days.begin();
        EXPECT_EQ(grid.days.front().addingDays(anchorAt), grid.anchor);
        EXPECT_EQ(toRaw(grid.days.front().weekday(c.calendar)), c.calendar.firstWeekday);
    }
}

TEST(MonthGrid, ShiftsByMonthsAcrossYearsAndPadsToSixRows) {
    const MonthGrid january = MonthGrid::containing({2024, 1, 31}, mondayFirst);
    EXPECT_EQ(january.shifted(0, mondayFirst), january);
    EXPECT_EQ(january.shifted(-1, mondayFirst).anchor, (DayDate{2023, 12, 1}));
    EXPECT_EQ(january.shifted(1, mondayFirst).anchor, (DayDate{2024, 2, 1}));
    EXPECT_EQ(january.shifted(13, mondayFirst).anchor, (DayDate{2025, 2, 1}));

    const MonthGrid february = MonthGrid::containing({2027, 2, 1}, mondayFirst);
    // The month fills 28 cells, so six rows need 14 more days: indices 28 to 41 hold 1 to 14
    // March.
    const std::vector<DayDate> padded = february.cells(6, mondayFirst);
    ASSERT_EQ(padded.size(), 42u);
    EXPECT_EQ(padded[28], (DayDate{2027, 3, 1}));
    EXPECT_EQ(padded.back(), (DayDate{2027, 3, 14}));
    const MonthGrid december = MonthGrid::containing({2024, 12, 1}, mondayFirst);
    EXPECT_EQ(december.cells(6, mondayFirst), december.days);
    // The row count is a minimum: asking for four rows does not cut a grid of six.
    EXPECT_EQ(december.cells(4, mondayFirst), december.days);
    EXPECT_TRUE(MonthGrid{}.cells(6, mondayFirst).empty());
}

TEST(MonthGrid, EqualOnlyWhenAnchorCellsAndMonthAgree) {
    const MonthGrid grid = MonthGrid::containing({2024, 6, 1}, mondayFirst);
    MonthGrid otherCells = grid;
    otherCells.days.pop_back();
    MonthGrid otherMonth = grid;
    otherMonth.month = 7;
    EXPECT_EQ(grid, MonthGrid::containing({2024, 6, 30}, mondayFirst));
    EXPECT_NE(grid, otherCells);
    EXPECT_NE(grid, otherMonth);
    // Anchor and month agree here and only the cells differ: 1 June 2024 is a Saturday, so the
    // grid opens on 27 May Monday first and on 26 May Sunday first.
    EXPECT_NE(grid, MonthGrid::containing({2024, 6, 1}, sundayFirst));
}

TEST(MonthGrid, WeekdayHeadingsStartOnTheFirstWeekday) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(MonthGrid::weekdaySymbols(mondayFirst, english).join(QString()), QStringLiteral("MTWTFSS"));
    EXPECT_EQ(MonthGrid::weekdaySymbols(sundayFirst, english).join(QString()), QStringLiteral("SMTWTFS"));
    EXPECT_EQ(MonthGrid::weekdaySymbols(Calendar::gregorian(QTimeZone::utc(), 7), english).join(QString()),
              QStringLiteral("SSMTWTF"));
    // A locale with digits for its narrow names (the C locale) still gets letters.
    EXPECT_EQ(MonthGrid::weekdaySymbols(mondayFirst, QLocale::c()).join(QString()),
              QStringLiteral("MTWTFSS"));
}

} // namespace
} // namespace vorlenk::test
