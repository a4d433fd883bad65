#include "VorlenkUI/Popovers/SurfaceCalendarModel.h"

#include "support/SignalCount.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

using Phase = MonthScrollEvent::Phase;

struct ScrollCase {
    const char* name;
    std::vector<MonthScrollEvent> events;
    // What each event reports, in order; none where it reports nothing.
    std::vector<std::optional<MonthScroll>> reports;
};

std::optional<MonthScroll> travel(double x) {
    return MonthScroll{MonthScroll::Travel{x}};
}
std::optional<MonthScroll> ended(double offset, double flick) {
    return MonthScroll{MonthScroll::Ended{offset, flick}};
}
std::optional<MonthScroll> notch(int months) {
    return MonthScroll{MonthScroll::Step{months}};
}

// The month title is the wide month and the year as each locale writes them together.
TEST(SurfaceCalendarTitle, IsTheLocalesWideMonthAndYear) {
    const Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const MonthGrid grid = MonthGrid::containing(DayDate{2027, 1, 14}, calendar);
    const std::pair<const char*, const char*> cases[] = {{"en_US", "January 2027"},
                                                         {"en_GB", "January 2027"},
                                                         {"de_DE", "Januar 2027"},
                                                         {"ja_JP", "2027年1月"}};
    const QLocale pinned;
    for (const auto& [name, expected] : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        EXPECT_EQ(SurfaceCalendarModel::title(grid), QString::fromUtf8(expected)) << name;
    }
    QLocale::setDefault(pinned);
}

TEST(MonthScrollTracker, TurnsWheelNotchesAndTrackpadGesturesIntoMonthMoves) {
    const std::vector<ScrollCase> cases{
        {"a swipe with an inertial tail reports only while the fingers are down",
         {{-4, 0, true, Phase::began},
          {-6, 0, true, Phase::changed},
          {0, 0, true, Phase::ended},
          {-9, 0, true, Phase::momentum},
          {-3, 0, true, Phase::momentum}},
         {travel(-4), travel(-10), ended(-10, -70), std::nullopt, std::nullopt}},
        {"a swipe begun outside the calendar reports nothing",
         {{-5, 0, true, Phase::changed}, {-5, 0, true, Phase::ended}},
         {std::nullopt, std::nullopt}},
        {"a notched wheel moves one month per event whatever its size",
         {{0, -360, false, Phase::none}, {0, 120, false, Phase::none}, {0, 0, false, Phase::none}},
         {notch(1), notch(-1), std::nullopt}},
        {"a diagonal gesture takes each event's dominant axis, the vertical one on a tie",
         {{-5, 2, true, Phase::began},
          {1, -3, true, Phase::changed},
          {2, 2, true, Phase::changed},
          {0, 0, true, Phase::cancelled}},
         {travel(-5), travel(-8), travel(-6), ended(-6, 14)}},
        {"a zero-delta change reports nothing",
         {{0, 0, true, Phase::began}, {0, 0, true, Phase::changed}, {3, 0, true, Phase::changed}},
         {std::nullopt, std::nullopt, travel(3)}},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE(c.name);
        MonthScrollTracker tracker;
        ASSERT_EQ(c.events.size(), c.reports.size());
        for (size_t i = 0; i < c.events.size(); ++i)
            EXPECT_EQ(tracker.handle(c.events[i]), c.reports[i]) << "event " << i;
    }
}

class SurfaceCalendar : public ::testing::Test {
public:
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"), 2);
    const DayDate today{2024, 6, 1};
    bool motion = true;
    std::vector<DayDate> picked;

    std::unique_ptr<SurfaceCalendarModel> make(std::optional<DayDate> current) {
        return std::make_unique<SurfaceCalendarModel>(
            current, today, calendar, [this](const DayDate& day) { picked.push_back(day); },
            [this]() -> std::optional<MotionPreset> {
                if (!motion)
                    return std::nullopt;
                return MotionPreset{{0, 0, 0.58, 1}, 0.22};
            });
    }
};

TEST_F(SurfaceCalendar, OpensOnTheSelectedMonthElseTodaysAndMarksItsCells) {
    const auto onCurrent = make(DayDate{2024, 8, 30});
    EXPECT_EQ(onCurrent->grid().anchor, (DayDate{2024, 8, 1}));
    EXPECT_EQ(onCurrent->monthsToToday(), -2);
    const auto onToday = make(std::nullopt);
    EXPECT_EQ(onToday->grid().anchor, (DayDate{2024, 6, 1}));
    EXPECT_EQ(onToday->monthsToToday(), 0);

    // July 2024 Monday first: 1 July is the first cell; the selected 31 July and the spill-over days.
    const auto july = make(DayDate{2024, 7, 31});
    const QVariantList cells = july->cells();
    ASSERT_EQ(cells.size(), 42);
    int selected = 0;
    for (const QVariant& cell : cells) {
        const QVariantMap map = cell.toMap();
        selected += map.value(QStringLiteral("isSelected")).toBool();
        EXPECT_EQ(map.value(QStringLiteral("inMonth")).toBool(),
                  map.value(QStringLiteral("day")).toString().startsWith(QStringLiteral("2024-07")));
    }
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(cells[30].toMap().value(QStringLiteral("day")).toString(), QStringLiteral("2024-07-31"));
    EXPECT_TRUE(cells[30].toMap().value(QStringLiteral("isSelected")).toBool());
    EXPECT_EQ(cells[30].toMap().value(QStringLiteral("label")).toString(), QStringLiteral("31"));
    // The spill-over 1 August is dimmed but can still be picked.
    EXPECT_FALSE(cells[31].toMap().value(QStringLiteral("inMonth")).toBool());
    july->pick(cells[31].toMap().value(QStringLiteral("day")).toString());
    EXPECT_EQ(picked, (std::vector<DayDate>{{2024, 8, 1}}));
    // Today is marked in the month that holds it, selected or not.
    const QVariantList june = onToday->cells();
    EXPECT_TRUE(june[5].toMap().value(QStringLiteral("isToday")).toBool());
    EXPECT_FALSE(june[5].toMap().value(QStringLiteral("isSelected")).toBool());
    EXPECT_EQ(june[5].toMap().value(QStringLiteral("day")).toString(), QStringLiteral("2024-06-01"));
}

TEST_F(SurfaceCalendar, ChangesMonthAtOnceUntilTheWidthIsKnownOrWhenMotionIsReduced) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "width unknown");
        motion = !reduced;
        const auto model = make(std::nullopt);
        if (reduced)
            model->setWidth(280);
        EXPECT_EQ(model->previousCells().isEmpty(), !reduced);
        SignalCount slides(model.get(), &SurfaceCalendarModel::slideStarted);
        model->step(1);
        EXPECT_EQ(model->grid().anchor, (DayDate{2024, 7, 1}));
        model->scrolled(0, -120, false, 0);
        EXPECT_EQ(model->grid().anchor, (DayDate{2024, 8, 1}));
        model->step(model->monthsToToday());
        EXPECT_EQ(model->grid().anchor, (DayDate{2024, 6, 1}));
        EXPECT_FALSE(model->isSliding());
        EXPECT_EQ(slides.count(), 0);
        // A swipe that does not pass the thresholds snaps back at once.
        model->finishDrag(-20, -30);
        EXPECT_EQ(model->settle(), 0);
        EXPECT_EQ(model->grid().anchor, (DayDate{2024, 6, 1}));
    }
}

TEST_F(SurfaceCalendar, SlidesToTheNeighbourAndActsOnlyOnTheLatestSlidesEnd) {
    const auto model = make(std::nullopt);
    model->setWidth(300);
    QList<QList<QVariant>> started;
    QObject::connect(model.get(), &SurfaceCalendarModel::slideStarted,
                     [&](int generation, double to, int ms) {
                         started.append({generation, to, ms});
                     });
    model->step(1);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0][1].toDouble(), -300);
    EXPECT_EQ(started[0][2].toInt(), 220);
    EXPECT_TRUE(model->isSliding());
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 6, 1}));
    // Travel is ignored while a slide is in flight.
    model->scrolled(-5, 0, true, 1);
    EXPECT_EQ(model->drag(), 0);
    // A second click finishes the first slide's month change at once and starts its own.
    model->step(1);
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 7, 1}));
    ASSERT_EQ(started.size(), 2);
    model->slideFinished(started[0][0].toInt());
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 7, 1}));
    EXPECT_TRUE(model->isSliding());
    model->slideFinished(started[1][0].toInt());
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 8, 1}));
    EXPECT_FALSE(model->isSliding());
    EXPECT_EQ(model->settle(), 0);
    // This month from August: the slide shows the neighbour and lands two months back.
    model->step(model->monthsToToday());
    EXPECT_EQ(started.back()[1].toDouble(), 300);
    model->slideFinished(started.back()[0].toInt());
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 6, 1}));
    // This month while it is shown: a spring-back with no month change.
    model->step(model->monthsToToday());
    EXPECT_EQ(started.back()[1].toDouble(), 0);
    model->slideFinished(started.back()[0].toInt());
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 6, 1}));
}

struct DragCase {
    const char* name;
    double offset;
    double flick;
    int months;
};

TEST_F(SurfaceCalendar, ASwipeChangesMonthPastAThirdOrWithAFlickPastHalf) {
    const std::vector<DragCase> cases{
        {"left past a third", -101, -101, 1},          {"short but fast left", -40, -160, 1},
        {"slow short left springs back", -40, -60, 0}, {"right past a third", 101, 101, -1},
        {"short but fast right", 20, 151, -1},         {"exactly a third stays", -100, -100, 0},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = make(std::nullopt);
        model->setWidth(300);
        std::optional<int> generation;
        std::optional<double> settleAtStart;
        QObject::connect(model.get(), &SurfaceCalendarModel::slideStarted, [&](int g, double, int) {
            generation = g;
            settleAtStart = model->settle();
        });
        // The gesture's own events: the grid follows the fingers, then slides on from where they left it.
        model->scrolled(c.offset, 0, true, 1);
        EXPECT_EQ(model->drag(), c.offset);
        model->finishDrag(c.offset, c.flick);
        EXPECT_EQ(model->drag(), 0);
        ASSERT_TRUE(generation.has_value());
        EXPECT_EQ(*settleAtStart, c.months > 0 ? -300 : c.months < 0 ? 300 : 0);
        model->slideFinished(*generation);
        EXPECT_EQ(model->grid().anchor, (DayDate{2024, 6, 1}).addingMonths(c.months, calendar));
    }
}

TEST_F(SurfaceCalendar, HoverFollowsTheCellUnderThePointer) {
    const auto model = make(std::nullopt);
    model->hover(QStringLiteral("2024-06-03"), true);
    EXPECT_EQ(model->hoveredText(), QStringLiteral("2024-06-03"));
    model->hover(QStringLiteral("2024-06-04"), true);
    // Leaving a cell that is no longer the hovered one changes nothing.
    model->hover(QStringLiteral("2024-06-03"), false);
    EXPECT_EQ(model->hoveredText(), QStringLiteral("2024-06-04"));
    model->hover(QStringLiteral("2024-06-04"), false);
    EXPECT_TRUE(model->hoveredText().isEmpty());
}

// The keys walk the days: from the selected day a day with Left and Right and a week with Up and Down,
// the month on screen following into the next and back, the day they stand on marked among the cells,
// and Return picks it; before any arrow, the selected day (else today) is the one picked.
TEST_F(SurfaceCalendar, TheArrowsWalkTheDaysAcrossMonthsAndReturnPicksTheOneTheKeysStandOn) {
    const auto model = make(DayDate{2024, 7, 30});
    EXPECT_TRUE(model->keyedText().isEmpty());
    model->pickKeyed();
    EXPECT_EQ(picked, (std::vector<DayDate>{{2024, 7, 30}}));
    const auto keyedCells = [&] {
        QStringList days;
        for (const QVariant& cell : model->cells())
            if (cell.toMap().value(QStringLiteral("isKeyed")).toBool())
                days << cell.toMap().value(QStringLiteral("day")).toString();
        return days;
    };
    EXPECT_TRUE(keyedCells().isEmpty());
    model->moveKeyed(1);
    EXPECT_EQ(model->keyedText(), QStringLiteral("2024-07-31"));
    EXPECT_EQ(keyedCells(), QStringList{QStringLiteral("2024-07-31")});
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 7, 1}));
    // A week on is in August, which is shown.
    model->moveKeyed(7);
    EXPECT_EQ(model->keyedText(), QStringLiteral("2024-08-07"));
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 8, 1}));
    EXPECT_EQ(keyedCells(), QStringList{QStringLiteral("2024-08-07")});
    model->moveKeyed(-7);
    model->moveKeyed(-1);
    EXPECT_EQ(model->keyedText(), QStringLiteral("2024-07-30"));
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 7, 1}));
    model->moveKeyed(-30);
    EXPECT_EQ(model->keyedText(), QStringLiteral("2024-06-30"));
    EXPECT_EQ(model->grid().anchor, (DayDate{2024, 6, 1}));
    model->pickKeyed();
    EXPECT_EQ(picked, (std::vector<DayDate>{{2024, 7, 30}, {2024, 6, 30}}));
    // Without a selected day the keys start on today.
    const auto empty = make(std::nullopt);
    empty->moveKeyed(-1);
    EXPECT_EQ(empty->keyedText(), QStringLiteral("2024-05-31"));
    EXPECT_EQ(empty->grid().anchor, (DayDate{2024, 5, 1}));
}

} // namespace
} // namespace vorlenk::test
