/*
 * Drives ForecastStore as a small state machine whose mode, window, placement and remembered
 * preset are kept as one text in the defaults. Some tests build stores of their own over a text
 * put there beforehand; others drive the fixture's shared `forecast`, where each step starts from
 * what the step before left. Ranges are worked out from a day and a calendar passed in, which lets
 * a case choose its own today. The last test counts computations to show which changes of input
 * make the store work again.
 */
#include "ForecastFixture.h"
#include "support/SignalCount.h"

#include <limits>

namespace vorlenk::test {
namespace {

class ForecastStoreTest : public ForecastFixture {
public:
    // Gives an empty string when the key is missing, so it cannot tell a missing state from an
    // empty one; the reading test, which needs the difference, asks the defaults directly.
    QString stored() const { return defaults->stringValue(ForecastStore::stateKey).value_or(QString()); }
};

// Apart from the text that is not JSON, each damaged row has one bad part among readable ones. Its
// mode is past or future, yet the store must come up in window mode: one bad part discards the
// whole state instead of leaving a mixture of stored and default values.
TEST_F(ForecastStoreTest, ReadsTheStoredStateWholeOrFallsBackToAllFourDefaults) {
    const struct {
        const char* name;
        std::optional<const char*> text;
        ForecastMode mode;
        ForecastWindow window;
        ForecastPlacement placement;
        // Held apart from the window: the complete row shows thisMonth with two extra weeks while
        // remembering next30, so neither may be derived from the other on reading.
        ForecastInterval remembered;
    } cases[] = {
        {"nothing stored", std::nullopt, ForecastMode::window, ForecastWindow::defaultWindow(),
         ForecastPlacement::due, ForecastInterval::next14},
        {"complete",
         R"({"mode":"past","window":{"source":{"interval":{"_0":"thisMonth","extendWeeks":2}}},)"
         R"("placement":"startOrDue","rememberedInterval":"next30"})",
         ForecastMode::past, ForecastWindow::interval(ForecastInterval::thisMonth, 2),
         ForecastPlacement::startOrDue, ForecastInterval::next30},
        {"a selection",
         R"({"mode":"window","window":{"source":{"selection":{"from":"2024-06-03","to":"2024-06-09"}}},)"
         R"("placement":"due","rememberedInterval":"thisWeek"})",
         ForecastMode::window, ForecastWindow::selection(DayDate{2024, 6, 3}, DayDate{2024, 6, 9}),
         ForecastPlacement::due, ForecastInterval::thisWeek},
        {"a key missing",
         R"({"mode":"past","window":{"source":{"interval":{"_0":"next30","extendWeeks":0}}},"placement":"due"})",
         ForecastMode::window, ForecastWindow::defaultWindow(), ForecastPlacement::due,
         ForecastInterval::next14},
        {"an unknown preset",
         R"({"mode":"future","window":{"source":{"interval":{"_0":"next99","extendWeeks":0}}},)"
         R"("placement":"due","rememberedInterval":"next30"})",
         ForecastMode::window, ForecastWindow::defaultWindow(), ForecastPlacement::due,
         ForecastInterval::next14},
        {"two sources",
         R"({"mode":"past","window":{"source":{"interval":{"_0":"next30","extendWeeks":0},)"
         R"("selection":{"from":"2024-06-03","to":"2024-06-09"}}},"placement":"due","rememberedInterval":"next30"})",
         ForecastMode::window, ForecastWindow::defaultWindow(), ForecastPlacement::due,
         ForecastInterval::next14},
        {"a day that is no day",
         R"({"mode":"past","window":{"source":{"selection":{"from":"2024-13-03","to":"2024-06-09"}}},)"
         R"("placement":"due","rememberedInterval":"next30"})",
         ForecastMode::window, ForecastWindow::defaultWindow(), ForecastPlacement::due,
         ForecastInterval::next14},
        {"not JSON", "{mode", ForecastMode::window, ForecastWindow::defaultWindow(), ForecastPlacement::due,
         ForecastInterval::next14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text)
            defaults->set(ForecastStore::stateKey, QString::fromUtf8(*c.text));
        else
            defaults->remove(ForecastStore::stateKey);
        // A new store per row, made after the defaults are set, so nothing read for an earlier row
        // can carry over.
        const ForecastStore read(defaults);
        EXPECT_EQ(read.mode(), c.mode);
        EXPECT_EQ(read.window(), c.window);
        EXPECT_EQ(read.placement(), c.placement);
        EXPECT_EQ(read.rememberedInterval(), c.remembered);
        // None of the texts holds a strip width, so each store begins with 17 days.
        EXPECT_EQ(read.stripDayCount(), 17);
        // Reading never writes: a damaged text stays until an assignment replaces it.
        EXPECT_EQ(defaults->stringValue(ForecastStore::stateKey),
                  c.text ? std::optional<QString>(QString::fromUtf8(*c.text)) : std::nullopt);
    }
}

TEST_F(ForecastStoreTest, EveryAssignmentRewritesTheStateButOnlyAChangeNotifies) {
    defaults->set(ForecastStore::stateKey, QStringLiteral("damaged"));
    ForecastStore store(defaults);
    SignalCount modes(&store, &ForecastStore::modeChanged);
    // The damaged text made the store start in window mode, so this assigns the value it already
    // has: no signal is due, but the state must still be written.
    store.setMode(ForecastMode::window);
    EXPECT_EQ(modes.count(), 0);
    // The damaged text is repaired by the assignment of an unchanged value.
    EXPECT_EQ(ForecastStore(defaults).stateText(), store.stateText());
    // Needed beside the comparison above: a store reading the damaged text would also come up with
    // the defaults and give the same stateText, so the raw text has to show that it was rewritten.
    EXPECT_NE(stored(), QStringLiteral("damaged"));
    store.setPlacement(ForecastPlacement::startOrDue);
    store.setMode(ForecastMode::future);
    // One signal for the change to future; the placement change before it must not count as a
    // change of mode.
    EXPECT_EQ(modes.count(), 1);
    const ForecastStore reread(defaults);
    EXPECT_EQ(reread.placement(), ForecastPlacement::startOrDue);
    EXPECT_EQ(reread.mode(), ForecastMode::future);
    // The strip's width is never kept.
    SignalCount strips(&store, &ForecastStore::stripDayCountChanged);
    // Taken after the last change of mode and placement, so a later difference could come only
    // from the strip's width.
    const QString before = stored();
    store.setStripDayCount(21);
    store.setStripDayCount(21);
    EXPECT_EQ(strips.count(), 1);
    EXPECT_EQ(stored(), before);
    // The strip starts two days before today, on 3 June: 21 days end on 23 June, which is today
    // plus 18. A fresh store is back at 17 days and ends on 19 June.
    EXPECT_EQ(store.stripLastDay(today), today.addingDays(18));
    EXPECT_EQ(ForecastStore(defaults).stripLastDay(today), (DayDate{2024, 6, 19}));
}

TEST_F(ForecastStoreTest, PresetsExtensionsAndClearingFollowTheRememberedPreset) {
    const DayDate june5 = today;
    // Each call adds one week to the preset. Next 14 Days covers 5 to 18 June, so two weeks more
    // end it on 2 July. The window still names next14, but with weeks added it no longer counts as
    // the highlighted preset.
    forecast.extendWindow(june5, calendar);
    forecast.extendWindow(june5, calendar);
    EXPECT_EQ(forecast.window(), ForecastWindow::interval(ForecastInterval::next14, 2));
    EXPECT_EQ(forecast.highlightedInterval(), std::nullopt);
    EXPECT_EQ(forecast.windowRange(june5, calendar), (DayRange{june5, DayDate{2024, 7, 2}}));
    forecast.clearSelection();
    EXPECT_EQ(forecast.window(), ForecastWindow::interval(ForecastInterval::next14, 0));
    EXPECT_EQ(forecast.highlightedInterval(), ForecastInterval::next14);
    forecast.extendWindow(june5, calendar);
    forecast.selectInterval(ForecastInterval::thisWeek);
    EXPECT_EQ(forecast.window(), ForecastWindow::interval(ForecastInterval::thisWeek, 0));
    EXPECT_EQ(forecast.highlightedInterval(), ForecastInterval::thisWeek);
    EXPECT_EQ(forecast.rememberedInterval(), ForecastInterval::thisWeek);
    // Picking a day does not replace the remembered preset, so clearing returns to thisWeek,
    // chosen above, and not to the default next14.
    forecast.selectDay(DayDate{2024, 6, 20});
    forecast.clearSelection();
    EXPECT_EQ(forecast.window(), ForecastWindow::interval(ForecastInterval::thisWeek, 0));
    // Past and future show no preset and cannot extend.
    forecast.setMode(ForecastMode::past);
    EXPECT_EQ(forecast.highlightedInterval(), std::nullopt);
    EXPECT_FALSE(forecast.canExtend(june5, calendar));
    // The past has no range of days to give, so callers must be ready for nullopt.
    EXPECT_EQ(forecast.windowRange(june5, calendar), std::nullopt);
    // Extending from the past still ends in window mode.
    forecast.extendWindow(june5, calendar);
    EXPECT_EQ(forecast.mode(), ForecastMode::window);
    EXPECT_EQ(forecast.window(), ForecastWindow::interval(ForecastInterval::thisWeek, 1));
}

TEST_F(ForecastStoreTest, ExtendingGrowsSelectionsByAWeekAndLeavesSingleDays) {
    // Each row gives the window before and after one extension, with the day that counts as today.
    // The rows to the end of the year show why that day matters: on 31 December the preset covers
    // a single day and cannot grow, while the one with three added weeks already reaches into the
    // next year and grows to four.
    const struct {
        const char* name;
        ForecastWindow window;
        DayDate today;
        ForecastWindow extended;
        bool canExtend;
    } cases[] = {
        {"selection", ForecastWindow::selection(DayDate{2024, 6, 3}, DayDate{2024, 6, 5}), today,
         ForecastWindow::selection(DayDate{2024, 6, 3}, DayDate{2024, 6, 12}), true},
        {"one day", ForecastWindow::day(DayDate{2024, 6, 7}), today, ForecastWindow::day(DayDate{2024, 6, 7}),
         false},
        {"to the end of the year on its last day", ForecastWindow::interval(ForecastInterval::toEndOfYear),
         DayDate{2024, 12, 31}, ForecastWindow::interval(ForecastInterval::toEndOfYear), false},
        {"to the end of the year, into the next", ForecastWindow::interval(ForecastInterval::toEndOfYear, 3),
         today, ForecastWindow::interval(ForecastInterval::toEndOfYear, 4), true},
        {"the largest number of weeks",
         ForecastWindow{
             ForecastWindow::Interval{ForecastInterval::next14, std::numeric_limits<qint64>::max()}},
         today,
         ForecastWindow{
             ForecastWindow::Interval{ForecastInterval::next14, std::numeric_limits<qint64>::max()}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set to window last, with the window already in place, because canExtend is
        // false in the past. This also gives each row the same starting mode, whatever the row
        // before left.
        forecast.setMode(ForecastMode::past);
        forecast.setWindow(c.window);
        forecast.setMode(ForecastMode::window);
        // For the largest week count canExtend is true although extending changes nothing: the
        // count stays at its maximum instead of wrapping round to a negative number.
        EXPECT_EQ(forecast.canExtend(c.today, calendar), c.canExtend);
        forecast.extendWindow(c.today, calendar);
        EXPECT_EQ(forecast.window(), c.extended);
        EXPECT_EQ(forecast.mode(), ForecastMode::window);
    }
}

// The stored count is the largest qint64. Multiplying it by seven to get days would overflow,
// which is undefined for signed integers, so the range has to be bounded. The exact last day is
// left open; it need only lie after today.
TEST_F(ForecastStoreTest, StoredWeekCountsBeyondAnyCalendarGiveARangeInsteadOfOverflowing) {
    defaults->set(
        ForecastStore::stateKey,
        QStringLiteral(
            R"({"mode":"window","window":{"source":{"interval":{"_0":"next14",)"
            R"("extendWeeks":9223372036854775807}}},"placement":"due","rememberedInterval":"next14"})"));
    ForecastStore read(defaults);
    const std::optional<DayRange> range = read.windowRange(today, calendar);
    // Ends the test on nullopt, since the next lines dereference the range.
    ASSERT_TRUE(range);
    EXPECT_EQ(range->lower, today);
    EXPECT_GT(range->upper, today);
    read.extendWindow(today, calendar);
    EXPECT_EQ(read.window().extendWeeks(), std::numeric_limits<qint64>::max());
}

TEST_F(ForecastStoreTest, ClicksAndShiftClicksPickDays) {
    const DayDate d10{2024, 6, 10}, d15{2024, 6, 15}, d20{2024, 6, 20}, d25{2024, 6, 25}, d5{2024, 6, 5};
    // A Shift-click keeps one end of the range. From 10 to 20 June, a click on the 15th or 25th
    // keeps the start and moves the end; a click on the 5th keeps the end and moves the start. On
    // the first day itself both ends meet and one day is left.
    const struct {
        const char* name;
        std::optional<DayRange> range;
        DayDate to;
        ForecastWindow expected;
    } shiftCases[] = {
        {"after the end", DayRange{d10, d20}, d25, ForecastWindow::selection(d10, d25)},
        {"inside", DayRange{d10, d20}, d15, ForecastWindow::selection(d10, d15)},
        {"on the first day", DayRange{d10, d20}, d10, ForecastWindow::day(d10)},
        {"before the start", DayRange{d10, d20}, d5, ForecastWindow::selection(d5, d20)},
        {"no range (past or future)", std::nullopt, d15, ForecastWindow::day(d15)},
    };
    for (const auto& c : shiftCases) {
        SCOPED_TRACE(c.name);
        // Starting from the future shows that extending a selection also brings the store back to
        // window mode.
        forecast.setMode(ForecastMode::future);
        forecast.extendSelection(c.range, c.to);
        EXPECT_EQ(forecast.window(), c.expected);
        EXPECT_EQ(forecast.mode(), ForecastMode::window);
    }
    // A click on the only picked day returns to the remembered preset; in the past it picks the day.
    forecast.selectDay(d15);
    EXPECT_TRUE(forecast.isSelectedDay(d15));
    forecast.toggleDay(d15);
    EXPECT_EQ(forecast.window(), ForecastWindow::interval(ForecastInterval::next14));
    forecast.selectDay(d15);
    // The window survives a change of mode, so the day still reports as selected in the past.
    // toggleDay therefore depends on the mode as well; going by isSelectedDay alone it would clear
    // the day here instead of picking it.
    forecast.setMode(ForecastMode::past);
    EXPECT_TRUE(forecast.isSelectedDay(d15));
    forecast.toggleDay(d15);
    EXPECT_EQ(forecast.window(), ForecastWindow::day(d15));
    EXPECT_EQ(forecast.mode(), ForecastMode::window);
    // Given in reverse: the store puts the earlier day first.
    forecast.select(d20, d10);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(d10, d20));
    // This overload takes no range. It starts from the window in place, 10 to 20 June, and moves
    // its end to the 25th.
    forecast.extendSelection(d25, today, calendar);
    EXPECT_EQ(forecast.window(), ForecastWindow::selection(d10, d25));
}

// Next 14 Days runs from 5 to 18 June, so fri and sat fall inside, late lies before today and far
// well beyond. The window thus gives two sections and the past gives one.
class ForecastStoreMemoTest : public ForecastFixture {
public:
    void seed() override {
        putDue("late", DayDate{2024, 6, 1});
        putDue("fri", DayDate{2024, 6, 7});
        // Due on the 8th but starting on the 6th, so the two placements put it on different days.
        putDue("sat", DayDate{2024, 6, 8}, DayDate{2024, 6, 6});
        putDue("far", DayDate{2024, 9, 2});
    }
};

TEST_F(ForecastStoreMemoTest, RemembersEachComputationUntilAnInputChanges) {
    const ListFilters none;
    const std::vector<ForecastSection> first = forecast.sections(store, none);
    ASSERT_EQ(first.size(), 2u);
    // Later checks compare with this reading rather than with a fixed number, so computations made
    // before it do not matter.
    const qint64 computed = forecast.computeCount();
    forecast.sections(store, none);
    EXPECT_EQ(forecast.computeCount(), computed);
    forecast.setMode(ForecastMode::past);
    ASSERT_EQ(forecast.sections(store, none).size(), 1u);
    EXPECT_EQ(forecast.computeCount(), computed + 1);
    // A new snapshot computes again.
    published([&] { putDue("mon", DayDate{2024, 6, 10}); });
    forecast.setMode(ForecastMode::window);
    // The task due on 10 June, published just above, brings the third section.
    EXPECT_EQ(forecast.sections(store, none).size(), 3u);
    // Strip requests alternating between two ranges compute every time.
    const DayRange a{today, today.addingDays(5)}, b{today, today.addingDays(9)};
    // Taken after the last call to sections, since that raises the same counter.
    const qint64 before = forecast.computeCount();
    EXPECT_EQ(forecast.occupancy(store, none, a).value(DayDate{2024, 6, 7}), 1);
    EXPECT_EQ(forecast.occupancy(store, none, b).value(DayDate{2024, 6, 10}), 1);
    // Asked for again after b, range a has to be computed anew: one occupancy result is kept, not
    // one for each range. The repeat below finds it still there, so the count stays at three.
    forecast.occupancy(store, none, a);
    EXPECT_EQ(forecast.computeCount(), before + 3);
    forecast.occupancy(store, none, a);
    EXPECT_EQ(forecast.computeCount(), before + 3);
    // The placement moves a task with a start day.
    forecast.setPlacement(ForecastPlacement::startOrDue);
    // sat now counts on its start day, the 6th, and no longer on its due day; `value` gives 0 for
    // a day that is not in the hash.
    const QHash<DayDate, qint64> byStart = forecast.occupancy(store, none, a);
    EXPECT_EQ(byStart.value(DayDate{2024, 6, 6}), 1);
    EXPECT_EQ(byStart.value(DayDate{2024, 6, 8}), 0);
}

} // namespace
} // namespace vorlenk::test
