/*
 * Checks how the forecast sorts tasks and projects into date buckets and how those buckets are
 * ordered, named and stored as ids. A day is first turned into a bucket relative to today;
 * grouping then collects the tasks and projects of each bucket, and labels and ids are derived
 * from the bucket itself. Today, the calendar and the locale are passed in as fixed values, so
 * results do not depend on the machine or the date of the run.
 */
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"

#include "../Grouping/GroupingFixtures.h"
#include "Platform/Text/ProgramLocale.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::fixtures;

namespace {

const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

// "bucket id: task ids | project ids" per group.
std::vector<std::string> describe(const std::vector<DateGroup>& groups) {
    std::vector<std::string> out;
    for (const DateGroup& group : groups) {
        QString line = group.bucket.id() + u':';
        for (const TaskItem& t : group.tasks) {
            line += u' ' + t.id.rawValue.toString();
        }
        // The bar is written even when a group has no tasks, so "day:2025-03-07: | friday" can be
        // told from a group that holds a task of that name.
        line += QStringLiteral(" |");
        for (const Project& p : group.projects) {
            line += u' ' + p.id.rawValue.toString();
        }
        out.push_back(line.toStdString());
    }
    return out;
}

TaskItem dated(const char* id, std::optional<DayDate> start, std::optional<DayDate> dueDay) {
    return task(id, [&](TaskItem& t) {
        t.startDate = start;
        t.dueDate = dueDay;
    });
}

// The start date is set before the edit runs, so an edit can add to it or replace it.
Project starting(const char* id, std::optional<DayDate> start, std::function<void(Project&)> edit = {}) {
    return project(id, nullptr, [&](Project& p) {
        p.startDate = start;
        if (edit) {
            edit(p);
        }
    });
}

} // namespace

TEST(DateGroupingTest, BucketsDaysWeeksAndMonths) {
    struct Case {
        DayDate today;
        DayDate day;
        const char* bucket;
    };
    // Counting from 5 March, offsets 0 to 6 are single days up to the 11th and offsets 7 to 13
    // form the next week, 12 to 18 March. That week is a rolling span of seven days, not a
    // calendar week. The remaining days to the 31st are the rest of the month, April is the month
    // bucket, and anything from May on is later. The February cases check the month's end in
    // common and leap years.
    const std::vector<Case> cases = {
        {{2025, 3, 5}, {2025, 3, 4}, "day:2025-03-04"}, // before today: a day of its own
        {{2025, 3, 5}, {2025, 3, 5}, "day:2025-03-05"},
        {{2025, 3, 5}, {2025, 3, 11}, "day:2025-03-11"},
        {{2025, 3, 5}, {2025, 3, 12}, "nextWeek"},
        {{2025, 3, 5}, {2025, 3, 18}, "nextWeek"},
        {{2025, 3, 5}, {2025, 3, 19}, "restOfMonth"},
        {{2025, 3, 5}, {2025, 3, 31}, "restOfMonth"},
        {{2025, 3, 5}, {2025, 4, 1}, "month:2025-04"},
        {{2025, 3, 5}, {2025, 4, 30}, "month:2025-04"},
        {{2025, 3, 5}, {2025, 5, 1}, "later"},
        // Late in the month the second week already reaches into the next one.
        {{2025, 3, 25}, {2025, 3, 31}, "day:2025-03-31"},
        {{2025, 3, 25}, {2025, 4, 7}, "nextWeek"},
        {{2025, 3, 25}, {2025, 4, 8}, "month:2025-04"},
        {{2025, 3, 25}, {2025, 5, 1}, "later"},
        {{2025, 1, 30}, {2025, 2, 28}, "month:2025-02"},
        {{2025, 1, 30}, {2025, 3, 1}, "later"},
        {{2024, 1, 30}, {2024, 2, 29}, "month:2024-02"},
        {{2025, 12, 20}, {2026, 1, 2}, "nextWeek"},
        {{2025, 12, 20}, {2026, 1, 3}, "month:2026-01"},
        {{2025, 12, 20}, {2026, 2, 1}, "later"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateGrouping::bucket(c.day, c.today, berlin).id(), QString::fromUtf8(c.bucket))
            << c.day.description().toStdString() << " from " << c.today.description().toStdString();
    }
}

TEST(DateGroupingTest, BucketOrderIsSevenDaysThenTheWiderSections) {
    std::vector<QString> ids;
    for (const DateBucket& bucket : DateGrouping::bucketOrder({2025, 12, 29}, berlin)) {
        ids.push_back(bucket.id());
    }
    // The month bucket is the one after today's month, so from 29 December it is January even
    // though four January days already have their own sections. The rest of the month is listed
    // although the second week runs past 31 December: this is the full order, not the buckets that
    // can be filled.
    const std::vector<QString> expected = {
        QStringLiteral("day:2025-12-29"), QStringLiteral("day:2025-12-30"), QStringLiteral("day:2025-12-31"),
        QStringLiteral("day:2026-01-01"), QStringLiteral("day:2026-01-02"), QStringLiteral("day:2026-01-03"),
        QStringLiteral("day:2026-01-04"), QStringLiteral("nextWeek"),       QStringLiteral("restOfMonth"),
        QStringLiteral("month:2026-01"),  QStringLiteral("later"),
    };
    EXPECT_EQ(ids, expected);
}

TEST(DateGroupingTest, GroupsTasksByPlacementAndAppendsProjectOnlyGroups) {
    const DayDate today{2025, 3, 3};
    // The input is out of date order on purpose, to show sorting. dueYesterday and undated appear
    // in neither expected list, because overdue and dateless tasks form no group here.
    const std::vector<TaskItem> tasks = {
        dated("dueToday", std::nullopt, today),
        dated("dueYesterday", std::nullopt, today.addingDays(-1)),
        dated("undated", std::nullopt, std::nullopt),
        dated("startsTomorrow", today.addingDays(1), today.addingDays(10)),
        dated("sameDay1", std::nullopt, today.addingDays(3)),
        dated("week12a", std::nullopt, today.addingDays(12)),
        dated("week8", std::nullopt, today.addingDays(8)),
        dated("sameDay2", std::nullopt, today.addingDays(3)),
        dated("week12b", std::nullopt, today.addingDays(12)),
    };
    // Projects are placed by their start date under both placements. "tomorrow" ignores its due
    // date 40 days ahead, "dueOnly" has no start and drops out, and "someday" is left out despite
    // having one.
    const std::vector<Project> projects = {
        starting("startsToday", today),
        starting("rest20", today.addingDays(20)),
        starting("tomorrow", today.addingDays(1), [&](Project& p) { p.dueDate = today.addingDays(40); }),
        starting("someday", today.addingDays(2), [](Project& p) { p.isSomedayMaybe = true; }),
        starting("dueOnly", std::nullopt, [&](Project& p) { p.dueDate = today.addingDays(2); }),
        starting("friday", today.addingDays(4)),
        starting("rest18", today.addingDays(18)),
    };

    // Groups that hold tasks come first in date order, and groups with projects alone follow in
    // their own date order, which is why 7 March stands after the next week. Inside a group the
    // date decides and ties keep the input order, as with week12a and week12b.
    const std::vector<std::string> startOrDue = {
        "day:2025-03-03: dueToday |",
        "day:2025-03-04: startsTomorrow | tomorrow",
        "day:2025-03-06: sameDay1 sameDay2 |",
        "nextWeek: week8 week12a week12b |",
        "day:2025-03-07: | friday",
        "restOfMonth: | rest18 rest20",
    };
    EXPECT_EQ(describe(DateGrouping::groups(tasks, projects, today, berlin, ForecastPlacement::startOrDue)),
              startOrDue);

    // By due date, startsTomorrow moves from 4 March to 13 March, between week8 and week12a. Its
    // old group is left with a project alone and therefore moves behind the task groups.
    const std::vector<std::string> due = {
        "day:2025-03-03: dueToday |",
        "day:2025-03-06: sameDay1 sameDay2 |",
        "nextWeek: week8 startsTomorrow week12a week12b |",
        "day:2025-03-04: | tomorrow",
        "day:2025-03-07: | friday",
        "restOfMonth: | rest18 rest20",
    };
    EXPECT_EQ(describe(DateGrouping::groups(tasks, projects, today, berlin, ForecastPlacement::due)), due);
}

TEST(DateGroupingTest, LateInTheMonthTheMonthBucketStartsAfterTheSecondWeek) {
    const DayDate today{2025, 3, 25};
    const std::vector<TaskItem> tasks = {
        dated("apr7", std::nullopt, DayDate{2025, 4, 7}),
        dated("apr30", std::nullopt, DayDate{2025, 4, 30}),
        dated("apr8", std::nullopt, DayDate{2025, 4, 8}),
        dated("may1", std::nullopt, DayDate{2025, 5, 1}),
    };
    // From 25 March the second week ends on 7 April, so April's own bucket begins on the 8th and
    // no day is counted twice. No rest of March remains to be shown.
    const std::vector<std::string> expected = {
        "nextWeek: apr7 |",
        "month:2025-04: apr8 apr30 |",
        "later: may1 |",
    };
    EXPECT_EQ(describe(DateGrouping::groups(tasks, {}, today, berlin, ForecastPlacement::due)), expected);
    // Buckets without content produce no group, so empty input gives an empty list and not eleven
    // empty sections.
    EXPECT_TRUE(DateGrouping::groups({}, {}, today, berlin, ForecastPlacement::due).empty());
}

TEST(DateGroupingTest, LabelsUseFixedWordsAndLocaleFormats) {
    const DayDate today{2025, 3, 5};
    struct Case {
        DateBucket bucket;
        const char* title;
    };
    // Today and tomorrow get words of their own. Yesterday does not: 4 March is written as a plain
    // weekday and date.
    const std::vector<Case> cases = {
        {DateBucket::day(today), "Today"},
        {DateBucket::day({2025, 3, 6}), "Tomorrow"},
        {DateBucket::day({2025, 3, 7}), "Friday, Mar 7"},
        {DateBucket::day({2025, 3, 4}), "Tuesday, Mar 4"},
        {DateBucket::nextWeek(), "Next Week"},
        {DateBucket::restOfMonth(), "Rest of Month"},
        {DateBucket::month({2025, 4, 1}), "April"},
        {DateBucket::later(), "Later"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateGrouping::label(c.bucket, today, berlin, enUS), QString::fromUtf8(c.title));
    }
    // The fixed words stay English; the rest follows the locale.
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(DateGrouping::label(DateBucket::later(), today, berlin, german), u"Later");
    EXPECT_EQ(DateGrouping::label(DateBucket::month({2025, 3, 1}), today, berlin, german), u"März");
    // The single y in the pattern prints the full year, 2025.
    EXPECT_EQ(DateGrouping::formatted({2025, 3, 7}, u"d MMMM y", berlin, enUS), u"7 March 2025");
}

// A day heading keeps its pattern whatever the region: the order and the separators are the heading's,
// only the words are the locale's (English).
TEST(DateGroupingTest, DayHeadingsKeepTheirPatternInEveryRegion) {
    const DayDate today{2025, 3, 5};
    for (const char* region : {"en_US", "en_GB", "de_DE", "ja_JP"}) {
        SCOPED_TRACE(region);
        // forSystem keeps the words English for each region, so de_DE and ja_JP must also give
        // "Friday" and "April".
        const QLocale locale = ProgramLocale::forSystem(QLocale(QString::fromLatin1(region)));
        EXPECT_EQ(DateGrouping::label(DateBucket::day({2025, 3, 7}), today, berlin, locale),
                  u"Friday, Mar 7");
        EXPECT_EQ(DateGrouping::label(DateBucket::month({2025, 4, 1}), today, berlin, locale), u"April");
    }
}

TEST(DateGroupingTest, BucketIdsReadBack) {
    // Starting on 29 December takes the round trip across the year's end and covers each kind of
    // bucket.
    for (const DateBucket& bucket : DateGrouping::bucketOrder({2025, 12, 29}, berlin)) {
        EXPECT_EQ(DateBucket::parse(bucket.id()), bucket) << bucket.id().toStdString();
    }
    struct Case {
        const char* id;
        std::optional<DateBucket> bucket;
    };
    // A month id carries no day, so it reads back as the first of the month. Parsing is
    // case-sensitive, and a month of 13 or 00 or a missing part gives nullopt instead of a nearby
    // valid date.
    const std::vector<Case> cases = {
        {"month:2025-04", DateBucket::month({2025, 4, 1})},
        {"day:2025-03-07", DateBucket::day({2025, 3, 7})},
        {"later", DateBucket::later()},
        {"Later", std::nullopt},
        {"day:2025-13-01", std::nullopt},
        {"day:", std::nullopt},
        {"month:2025", std::nullopt},
        {"month:2025-00", std::nullopt},
        {"week", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateBucket::parse(QString::fromUtf8(c.id)), c.bucket) << c.id;
    }
}
