/*
 * Checks the date arithmetic and the stored form of the forecast window. The interval tests pin
 * which days a named interval such as next14 covers for a given today, including weeks with clock
 * changes and month ends. The window tests build on that: a window is either an interval plus a
 * number of extra weeks or a selection of days, and it yields a full range, the part visible from
 * today, and a longer version of itself. The last test fixes the JSON text, the round trip and the
 * errors for malformed input.
 */
#include "VorlenkCore/Lists/Forecast/ForecastWindow.h"

#include "Platform/Json/CanonicalJson.h"
#include "VorlenkCore/Lists/Forecast/ForecastMode.h"
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Berlin changes its clocks, so weeks with a 23- or 25-hour day occur in the cases below.
const Calendar windowBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

DayDate d(qint64 y, qint64 m, qint64 day) {
    return DayDate{y, m, day};
}

} // namespace

// Weeks here run from Monday to Sunday whatever the calendar says. Wednesday 13 March goes back
// two days to the 11th, Sunday the 17th goes back six to the same Monday, and 1 January 2025
// crosses into the old year to 30 December.
TEST(ForecastIntervalTest, MondayOfWeekWhateverTheFirstWeekday) {
    struct Case {
        DayDate day;
        DayDate monday;
    };
    const std::vector<Case> cases = {
        {d(2024, 3, 13), d(2024, 3, 11)}, // Wednesday
        {d(2024, 3, 17), d(2024, 3, 11)}, // Sunday: six days back, not the next day
        {d(2024, 3, 11), d(2024, 3, 11)}, // Monday itself
        {d(2024, 3, 16), d(2024, 3, 11)}, // Saturday
        // Around the spring and autumn clock changes in Berlin (31 March, 27 October 2024).
        {d(2024, 3, 31), d(2024, 3, 25)},
        {d(2024, 4, 1), d(2024, 4, 1)},
        {d(2024, 10, 27), d(2024, 10, 21)},
        {d(2024, 10, 28), d(2024, 10, 28)},
        {d(2025, 1, 1), d(2024, 12, 30)},
    };
    // The same expected Mondays must come out of each calendar. The explicit first weekdays 2 and
    // 7 are there to show that this setting has no influence, and the other zones that the result
    // is a matter of dates, not of instants.
    const std::vector<Calendar> calendars = {windowBerlin, Calendar::gregorian(QTimeZone("Europe/Berlin"), 2),
                                             Calendar::gregorian(QTimeZone("America/New_York"), 7),
                                             Calendar::utc()};
    for (const Calendar& calendar : calendars) {
        for (const Case& c : cases) {
            EXPECT_EQ(ForecastIntervals::mondayOfWeek(c.day, calendar), c.monday)
                << c.day.description().toStdString() << " first weekday " << calendar.firstWeekday;
        }
    }
}

// Day arithmetic that goes through local midnight meets a time that does not exist here and could
// slip to the neighbouring day.
TEST(ForecastIntervalTest, MondayOfWeekWhereTheDayHasNoMidnight) {
    // Clocks jumped from 00:00 to 01:00 on Sunday 4 November 2018 in São Paulo.
    const Calendar saoPaulo = Calendar::gregorian(QTimeZone("America/Sao_Paulo"));
    // That Sunday must still go back six days to 29 October, and the Monday after it must map to
    // itself.
    EXPECT_EQ(ForecastIntervals::mondayOfWeek(d(2018, 11, 4), saoPaulo), d(2018, 10, 29));
    EXPECT_EQ(ForecastIntervals::mondayOfWeek(d(2018, 11, 5), saoPaulo), d(2018, 11, 5));
    // The missing midnight falls on the last day of the range. The parentheses around DayRange are
    // needed because the macro would otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ(ForecastIntervals::range(ForecastInterval::thisWeek, d(2018, 11, 4), saoPaulo),
              (DayRange{d(2018, 10, 29), d(2018, 11, 4)}));
}

// Both ends of a range are included, so next14 from 13 March ends on the 26th, 13 days later, and
// next30 from 15 January ends on 13 February, 29 days later.
TEST(ForecastIntervalTest, Ranges) {
    struct Case {
        ForecastInterval interval;
        DayDate today;
        DayRange range;
    };
    // thisWeek and thisMonth begin before today; cutting off the past is left to the window's
    // visible range. Month rows cover February with and without a leap day, the step from December
    // into the next year, and 31 January, from which nextMonth must be February and not March. On
    // 31 December toEndOfYear shrinks to that single day.
    const std::vector<Case> cases = {
        {ForecastInterval::next14, d(2024, 3, 13), {d(2024, 3, 13), d(2024, 3, 26)}},
        {ForecastInterval::next30, d(2024, 1, 15), {d(2024, 1, 15), d(2024, 2, 13)}},
        {ForecastInterval::thisWeek, d(2024, 3, 13), {d(2024, 3, 11), d(2024, 3, 17)}},
        {ForecastInterval::nextWeek, d(2024, 3, 13), {d(2024, 3, 18), d(2024, 3, 24)}},
        {ForecastInterval::thisWeek, d(2024, 3, 31), {d(2024, 3, 25), d(2024, 3, 31)}},
        {ForecastInterval::thisMonth, d(2024, 2, 10), {d(2024, 2, 1), d(2024, 2, 29)}},
        {ForecastInterval::thisMonth, d(2023, 2, 10), {d(2023, 2, 1), d(2023, 2, 28)}},
        {ForecastInterval::nextMonth, d(2024, 12, 20), {d(2025, 1, 1), d(2025, 1, 31)}},
        {ForecastInterval::nextMonth, d(2024, 1, 31), {d(2024, 2, 1), d(2024, 2, 29)}},
        {ForecastInterval::toEndOfYear, d(2024, 12, 31), {d(2024, 12, 31), d(2024, 12, 31)}},
        {ForecastInterval::toEndOfYear, d(2024, 3, 13), {d(2024, 3, 13), d(2024, 12, 31)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForecastIntervals::range(c.interval, c.today, windowBerlin), c.range)
            << toRaw(c.interval).toStdString() << " " << c.today.description().toStdString();
    }
}

TEST(ForecastIntervalTest, RawTextsAndLabels) {
    // The pairs must stand in the order of allForecastIntervals, as the loop matches them by
    // index. The raw texts are also what the JSON stores, so changing one would make saved windows
    // unreadable, while a label is display text.
    const std::vector<std::pair<QString, QString>> expected = {
        {QStringLiteral("next14"), QStringLiteral("Next 14 Days")},
        {QStringLiteral("next30"), QStringLiteral("Next 30 Days")},
        {QStringLiteral("thisWeek"), QStringLiteral("This Week")},
        {QStringLiteral("nextWeek"), QStringLiteral("Next Week")},
        {QStringLiteral("thisMonth"), QStringLiteral("This Month")},
        {QStringLiteral("nextMonth"), QStringLiteral("Next Month")},
        {QStringLiteral("toEndOfYear"), QStringLiteral("To End of Year")},
    };
    // ASSERT rather than EXPECT: with fewer intervals than pairs, the loop below would read past
    // the end of allForecastIntervals.
    ASSERT_EQ(expected.size(), allForecastIntervals.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(toRaw(allForecastIntervals[i]), expected[i].first);
        EXPECT_EQ(forecastIntervalFromRaw(expected[i].first), allForecastIntervals[i]);
        EXPECT_EQ(ForecastIntervals::label(allForecastIntervals[i]), expected[i].second);
    }
    // Raw texts are matched exactly. A different case, as in Next14 or Past, or a mere beginning
    // such as start for startOrDue, gives no value instead of a near match.
    EXPECT_EQ(forecastIntervalFromRaw(u"Next14"), std::nullopt);
    EXPECT_EQ(forecastModeFromRaw(u"future"), ForecastMode::future);
    EXPECT_EQ(forecastModeFromRaw(u"Past"), std::nullopt);
    EXPECT_EQ(forecastPlacementFromRaw(u"startOrDue"), ForecastPlacement::startOrDue);
    EXPECT_EQ(forecastPlacementFromRaw(u"start"), std::nullopt);
}

TEST(ForecastPlacementTest, PlacementDays) {
    // The three tasks cover both dates, start alone and due alone; the designated initializers
    // have to follow the order in which TaskItem declares its members.
    const TaskItem both{.id = "a", .startDate = d(2024, 3, 14), .dueDate = d(2024, 3, 18)};
    const TaskItem startOnly{.id = "b", .startDate = d(2024, 3, 14)};
    const TaskItem dueOnly{.id = "c", .dueDate = d(2024, 3, 18)};
    EXPECT_EQ(placementDate(ForecastPlacement::due, both), d(2024, 3, 18));
    // With both dates set, the start date wins under startOrDue. It is not a matter of the earlier
    // date: the model test places a task due on 12 March and starting on the 20th under its start.
    EXPECT_EQ(placementDate(ForecastPlacement::startOrDue, both), d(2024, 3, 14));
    // No due date means no day at all under due, whereas startOrDue falls back to the due date
    // when the start is missing, as dueOnly shows.
    EXPECT_EQ(placementDate(ForecastPlacement::due, startOnly), std::nullopt);
    EXPECT_EQ(placementDate(ForecastPlacement::startOrDue, startOnly), d(2024, 3, 14));
    EXPECT_EQ(placementDate(ForecastPlacement::startOrDue, dueOnly), d(2024, 3, 18));
    // Projects go by their start date under both placements; the due date of 20 March must never
    // be returned.
    const Project project{.id = "p", .dueDate = d(2024, 3, 20), .startDate = d(2024, 3, 15)};
    for (const ForecastPlacement placement : allForecastPlacements) {
        EXPECT_EQ(placementDate(placement, project), d(2024, 3, 15));
    }
}

TEST(ForecastWindowTest, RangesVisibilityAndExtension) {
    const DayDate today = d(2024, 3, 13);
    // One row checks all answers a window gives for the same today. An empty visible range stands
    // for a window that lies wholly in the past, and an empty highlighted interval for one that no
    // longer matches a plain named interval.
    struct Case {
        const char* name;
        ForecastWindow window;
        DayRange range;
        std::optional<DayRange> visible;
        std::optional<ForecastInterval> highlighted;
        bool canExtend;
        ForecastWindow extended;
    };
    // Extending adds seven days at the end and leaves the start alone. An interval does so by
    // raising its week count: next14 with 2 extra weeks is 28 days, so it ends 27 days after
    // today. A selection moves its last day, from 5 to 12 March or from 20 to 27 March. A single
    // day cannot be extended and comes back unchanged. An interval is highlighted just while its
    // count is 0, which is why a single extra week clears it.
    const std::vector<Case> cases = {
        {"default",
         ForecastWindow::defaultWindow(),
         {today, d(2024, 3, 26)},
         DayRange{today, d(2024, 3, 26)},
         ForecastInterval::next14,
         true,
         ForecastWindow::interval(ForecastInterval::next14, 1)},
        {"next14 extended twice",
         ForecastWindow::interval(ForecastInterval::next14, 2),
         {today, today.addingDays(27)},
         DayRange{today, today.addingDays(27)},
         std::nullopt,
         true,
         ForecastWindow::interval(ForecastInterval::next14, 3)},
        {"negative count stored as 0",
         ForecastWindow::interval(ForecastInterval::next14, -3),
         {today, today.addingDays(13)},
         DayRange{today, today.addingDays(13)},
         ForecastInterval::next14,
         true,
         ForecastWindow::interval(ForecastInterval::next14, 1)},
        {"this week from Wednesday",
         ForecastWindow::interval(ForecastInterval::thisWeek),
         {d(2024, 3, 11), d(2024, 3, 17)},
         DayRange{today, d(2024, 3, 17)},
         ForecastInterval::thisWeek,
         true,
         ForecastWindow::interval(ForecastInterval::thisWeek, 1)},
        {"this week extended",
         ForecastWindow::interval(ForecastInterval::thisWeek, 1),
         {d(2024, 3, 11), d(2024, 3, 24)},
         DayRange{today, d(2024, 3, 24)},
         std::nullopt,
         true,
         ForecastWindow::interval(ForecastInterval::thisWeek, 2)},
        {"selection in the past",
         ForecastWindow::selection(d(2024, 3, 1), d(2024, 3, 5)),
         {d(2024, 3, 1), d(2024, 3, 5)},
         std::nullopt,
         std::nullopt,
         true,
         ForecastWindow::selection(d(2024, 3, 1), d(2024, 3, 12))},
        {"selection from yesterday",
         ForecastWindow::selection(d(2024, 3, 20), d(2024, 3, 12)),
         {d(2024, 3, 12), d(2024, 3, 20)},
         DayRange{today, d(2024, 3, 20)},
         std::nullopt,
         true,
         ForecastWindow::selection(d(2024, 3, 12), d(2024, 3, 27))},
        {"two days grow to nine",
         ForecastWindow::selection(d(2024, 3, 14), d(2024, 3, 15)),
         {d(2024, 3, 14), d(2024, 3, 15)},
         DayRange{d(2024, 3, 14), d(2024, 3, 15)},
         std::nullopt,
         true,
         ForecastWindow::selection(d(2024, 3, 14), d(2024, 3, 22))},
        {"one day stays",
         ForecastWindow::day(d(2024, 3, 20)),
         {d(2024, 3, 20), d(2024, 3, 20)},
         DayRange{d(2024, 3, 20), d(2024, 3, 20)},
         std::nullopt,
         false,
         ForecastWindow::day(d(2024, 3, 20))},
    };
    for (const Case& c : cases) {
        // The full range may start before today, as this week does on 11 March; the visible range
        // checked next starts no earlier than today.
        EXPECT_EQ(c.window.range(today, windowBerlin), c.range) << c.name;
        EXPECT_EQ(c.window.visibleRange(today, windowBerlin), c.visible) << c.name;
        EXPECT_EQ(c.window.highlightedInterval(), c.highlighted) << c.name;
        EXPECT_EQ(c.window.canExtend(today, windowBerlin), c.canExtend) << c.name;
        // Compares whole windows, so the result must keep its kind: an extended interval stays an
        // interval with a higher count and does not turn into a selection of days.
        EXPECT_EQ(c.window.extended(today, windowBerlin), c.extended) << c.name;
    }
    // Days given in reverse are put in order when the selection is made, so code reading the
    // source can rely on from not being later than to. A selection has no week count of its own
    // and reports 0.
    EXPECT_EQ(ForecastWindow::selection(d(2024, 5, 10), d(2024, 5, 3)).source,
              ForecastWindow::Source(ForecastWindow::Selection{d(2024, 5, 3), d(2024, 5, 10)}));
    EXPECT_EQ(ForecastWindow::selection(d(2024, 5, 10), d(2024, 5, 3)).extendWeeks(), 0);
}

TEST(ForecastWindowTest, Json) {
    // Compared byte for byte, so key names, key order and spacing are all fixed. extendWeeks is
    // written even when it is 0, and it has to be, because reading fails without it.
    EXPECT_EQ(CanonicalJson::write(ForecastWindow::defaultWindow().toJson()),
              QByteArray(R"({"source":{"interval":{"_0":"next14","extendWeeks":0}}})"));
    EXPECT_EQ(CanonicalJson::write(ForecastWindow::selection(d(2024, 6, 3), d(2024, 6, 9)).toJson()),
              QByteArray(R"({"source":{"selection":{"from":"2024-06-03","to":"2024-06-09"}}})"));

    const std::vector<ForecastWindow> windows = {
        ForecastWindow::defaultWindow(), ForecastWindow::interval(ForecastInterval::toEndOfYear, 4),
        ForecastWindow::selection(d(2024, 6, 3), d(2024, 6, 9)), ForecastWindow::day(d(1999, 12, 31))};
    // Equal windows must also hash equally, or a window read back from JSON would not be found in
    // a QHash or QSet that holds the original.
    for (const ForecastWindow& window : windows) {
        EXPECT_EQ(ForecastWindow::fromJson(window.toJson()), window);
        EXPECT_EQ(qHash(ForecastWindow::fromJson(window.toJson())), qHash(window));
    }

    // A negative stored count is kept: it acts as 0 but is not highlighted.
    const ForecastWindow negative = ForecastWindow::fromJson(CanonicalJson::parseObject(
        QByteArrayView(R"({"source":{"interval":{"_0":"next30","extendWeeks":-2}}})")));
    // This differs from ForecastWindow::interval(), which turns a negative count into 0 at once;
    // reading keeps -2 as it was stored.
    EXPECT_EQ(negative.extendWeeks(), -2);
    EXPECT_EQ(negative.highlightedInterval(), std::nullopt);
    // With -2 acting as 0, this is the plain 30 days from 15 January to 13 February.
    EXPECT_EQ(negative.range(d(2024, 1, 15), windowBerlin), (DayRange{d(2024, 1, 15), d(2024, 2, 13)}));
    // Extending gives a count of 0, not 1: one more than -2 is still negative, and interval()
    // stores a negative count as 0. The range therefore stays the same after this first step.
    EXPECT_EQ(negative.extended(d(2024, 1, 15), windowBerlin),
              ForecastWindow::interval(ForecastInterval::next30));

    // Swapped days from a hand-edited state read back in order.
    EXPECT_EQ(ForecastWindow::fromJson(CanonicalJson::parseObject(
                  QByteArrayView(R"({"source":{"selection":{"from":"2024-06-09","to":"2024-06-03"}}})"))),
              ForecastWindow::selection(d(2024, 6, 3), d(2024, 6, 9)));

    // detail is null where just the kind of error is checked and the wording is left open.
    struct Failure {
        const char* json;
        JsonError::Kind kind;
        const char* detail;
    };
    // The source must hold exactly one known key. An empty object, an unknown key and both keys
    // together therefore give the same message. Below that level, an unknown interval name or the
    // unpadded date 2024-6-3 is an invalid value, a number given as text is a wrong type, and
    // extendWeeks or to may not be left out.
    const std::vector<Failure> failures = {
        {R"({})", JsonError::Kind::missingKey, nullptr},
        {R"({"source":{}})", JsonError::Kind::wrongType, "Invalid number of keys found, expected one."},
        {R"({"source":{"other":1}})", JsonError::Kind::wrongType,
         "Invalid number of keys found, expected one."},
        {R"({"source":{"interval":{"_0":"next14","extendWeeks":0},"selection":{"from":"2024-06-03","to":"2024-06-09"}}})",
         JsonError::Kind::wrongType, "Invalid number of keys found, expected one."},
        {R"({"source":{"interval":{"_0":"next15","extendWeeks":0}}})", JsonError::Kind::invalidValue,
         nullptr},
        {R"({"source":{"interval":{"_0":"next14"}}})", JsonError::Kind::missingKey, nullptr},
        {R"({"source":{"interval":{"_0":"next14","extendWeeks":"1"}}})", JsonError::Kind::wrongType, nullptr},
        {R"({"source":{"selection":{"from":"2024-06-03"}}})", JsonError::Kind::missingKey, nullptr},
        {R"({"source":{"selection":{"from":"2024-6-3","to":"2024-06-09"}}})", JsonError::Kind::invalidValue,
         "Invalid day date '2024-6-3'"},
    };
    for (const Failure& f : failures) {
        // Caught by hand instead of with EXPECT_THROW because kind and detail are examined as
        // well. ADD_FAILURE does not stop the loop, so the remaining texts are still tried when
        // one is read without an error.
        try {
            ForecastWindow::fromJson(CanonicalJson::parseObject(QByteArrayView(f.json)));
            ADD_FAILURE() << "read " << f.json;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.kind(), f.kind) << f.json;
            // Without this check a null detail would become an empty QString and the test would
            // demand an error without any text.
            if (f.detail) {
                EXPECT_EQ(error.detail(), QString::fromUtf8(f.detail)) << f.json;
            }
        }
    }
}
