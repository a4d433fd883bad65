/*
 * Checks which completed work the logbook shows for a chosen period, and which finished but not
 * yet logged work can be swept into it. Period tests work on a date context computed once from
 * `now` and the calendar, then passed to the matcher for each instant. The row tests put whole
 * tasks and projects through the same periods, adding the logged, trashed and template flags.
 * Sweeping takes two steps: the task list is first narrowed to what may be swept, and that result
 * is then taken whole or cut down by age.
 */
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

const QTimeZone queryBerlin("Europe/Berlin");

QDateTime queryLocal(int y, int m, int d, int h = 0, int min = 0, int s = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min, s), queryBerlin);
}

// Sets isLogged as well as isCompleted, so these tasks already belong to the logbook. The sweep
// test needs completed tasks that are not logged and builds them with its own lambda.
TaskItem logged(const char* id, std::optional<QDateTime> completedAt) {
    TaskItem task;
    task.id = ID<TaskItem>(id);
    task.isCompleted = true;
    task.isLogged = true;
    task.completedAt = std::move(completedAt);
    return task;
}

std::vector<QString> ids(const std::vector<LogbookRow>& rows) {
    std::vector<QString> result;
    for (const LogbookRow& row : rows)
        result.push_back(row.id());
    return result;
}

TEST(LogbookDateContextTest, WeeksStartOnMondayAndMonthsStepBackAcrossTheYear) {
    // Sunday 14 January 2024; the calendar's own week starts on Sunday.
    const Calendar calendar = Calendar::gregorian(queryBerlin, 1);
    // A Sunday is chosen because the two week rules differ most there: a week starting on Sunday
    // would begin on the 14th itself, while the Monday rule goes back to the 8th. January makes
    // last month fall in the year before.
    const LogbookDateContext c(queryLocal(2024, 1, 14, 15), calendar);
    EXPECT_EQ(c.thisWeekStart, queryLocal(2024, 1, 8));
    EXPECT_EQ(c.lastMonthStart, queryLocal(2023, 12, 1));
    // The end of one period is the same instant as the start of the next, here also the start of
    // the year, so there is neither a gap nor an overlap between them.
    EXPECT_EQ(c.lastMonthEnd, queryLocal(2024, 1, 1));
    EXPECT_EQ(c.yearStart, queryLocal(2024, 1, 1));
    EXPECT_EQ(c.lastYearStart, queryLocal(2023, 1, 1));
    EXPECT_EQ(c.lastYearEnd, queryLocal(2024, 1, 1));
}

// Periods are half-open: an instant at a boundary counts in the later period only. Now is Wednesday
// 3 April 2024 in Berlin; summer time began on 31 March, so April starts at 22:00 UTC on 31 March.
TEST(LogbookQueryTest, PeriodsAreHalfOpenAcrossTheDaylightSavingChange) {
    const Calendar calendar = Calendar::gregorian(queryBerlin);
    const QDateTime now = queryLocal(2024, 4, 3, 12);
    const LogbookDateContext c(now, calendar);
    using F = LogbookDateFilter;
    struct Case {
        QDateTime at;
        std::vector<F> periods;
    };
    // Unlike buckets, these periods overlap, so an instant lists each filter that accepts it. 1
    // April 2024 is a Monday and thus opens both the week and the month. The current periods have
    // no upper end: 20 April still matches thisWeek although now is 3 April. 31 March at 3:00 is
    // the first local time after the skipped hour.
    const std::vector<Case> cases = {
        {queryLocal(2024, 4, 1), {F::all, F::thisWeek, F::thisMonth, F::yearSoFar}},
        {queryLocal(2024, 3, 31, 23, 59, 59), {F::all, F::lastMonth, F::yearSoFar}},
        {queryLocal(2024, 3, 31, 3), {F::all, F::lastMonth, F::yearSoFar}},
        {queryLocal(2024, 3, 1), {F::all, F::lastMonth, F::yearSoFar}},
        {queryLocal(2024, 2, 29, 23, 59, 59), {F::all, F::yearSoFar}},
        {queryLocal(2024, 1, 1), {F::all, F::yearSoFar}},
        {queryLocal(2023, 12, 31, 23, 59, 59), {F::all, F::lastYear}},
        {queryLocal(2023, 1, 1), {F::all, F::lastYear}},
        {queryLocal(2022, 12, 31, 23, 59, 59), {F::all, F::older}},
        // Later than now.
        {queryLocal(2024, 4, 20), {F::all, F::thisWeek, F::thisMonth, F::yearSoFar}},
    };
    for (const Case& k : cases) {
        std::vector<F> found;
        // `found` is filled in the order of allLogbookDateFilters and compared as a vector, so the
        // lists in the table must name their periods in that same order.
        for (const F filter : allLogbookDateFilters) {
            if (LogbookQuery::matches(k.at, filter, c, calendar))
                found.push_back(filter);
        }
        EXPECT_EQ(found, k.periods) << k.at.toString(Qt::ISODate).toStdString();
    }
    // The first instant of April is 22:00 UTC on 31 March.
    EXPECT_EQ(c.lastMonthEnd, QDateTime(QDate(2024, 3, 31), QTime(22, 0), QTimeZone::utc()));
}

TEST(LogbookQueryTest, RowsAreLoggedTasksThenLoggedProjectsInInputOrder) {
    const Calendar calendar = Calendar::gregorian(queryBerlin);
    const QDateTime now = queryLocal(2024, 4, 3, 12);
    // Each of the three tasks below differs from an accepted one by a single flag. Their date lies
    // inside this week, so only that flag can keep them out.
    TaskItem trashed = logged("trashed", queryLocal(2024, 4, 2));
    trashed.isTrashed = true;
    TaskItem templ = logged("template", queryLocal(2024, 4, 2));
    templ.isTemplate = true;
    TaskItem open = logged("open", queryLocal(2024, 4, 2));
    open.isLogged = false;
    Project p1{.id = "p1", .isCompleted = true, .completedAt = queryLocal(2024, 4, 1), .isLogged = true};
    Project p2{.id = "p2", .isCompleted = true, .completedAt = queryLocal(2024, 4, 2), .isLogged = true};
    Project p3{.id = "p3",
               .isCompleted = true,
               .completedAt = queryLocal(2024, 4, 2),
               .isLogged = true,
               .isTrashed = true};
    // The tasks are deliberately not in date order: "old" is outside the week, and "undated" has
    // no instant to compare.
    const std::vector<TaskItem> tasks = {logged("b", queryLocal(2024, 4, 2)),
                                         trashed,
                                         logged("undated", {}),
                                         templ,
                                         open,
                                         logged("a", queryLocal(2024, 4, 1)),
                                         logged("old", queryLocal(2020, 1, 1))};
    // p2 was completed after p1 yet follows it, because rows are not sorted by date here. p3 is
    // left out as trashed.
    EXPECT_EQ(ids(LogbookQuery::rows(tasks, {p1, p2, p3}, LogbookDateFilter::thisWeek, now, calendar)),
              (std::vector<QString>{"task:b", "task:a", "project:p1", "project:p2"}));
    // With no period to check, the undated and the old task both appear.
    EXPECT_EQ(ids(LogbookQuery::rows(tasks, {p1}, LogbookDateFilter::all, now, calendar)),
              (std::vector<QString>{"task:b", "task:undated", "task:a", "task:old", "project:p1"}));
}

TEST(LogbookQueryTest, SweepsTakeCompletedWorkUnlessTheParentOrASubtaskIsOpen) {
    const QDateTime now = queryLocal(2024, 4, 10, 12);
    // isLogged stays false, which is what makes these tasks candidates for a sweep.
    auto completed = [](const char* id, std::optional<QDateTime> at, const char* parent = nullptr) {
        TaskItem task;
        task.id = ID<TaskItem>(id);
        task.isCompleted = true;
        task.completedAt = std::move(at);
        if (parent)
            task.parentId = ID<TaskItem>(parent);
        return task;
    };
    auto open = [](const char* id, const char* parent = nullptr) {
        TaskItem task;
        task.id = ID<TaskItem>(id);
        if (parent)
            task.parentId = ID<TaskItem>(parent);
        return task;
    };
    // A parent logged with an open subtask would take the subtask out of every list.
    const std::vector<TaskItem> tasks = {
        open("open-parent"),
        completed("under-open", now.addDays(-30), "open-parent"),
        completed("done-parent", now.addSecs(-604800)),
        completed("under-done", now.addSecs(-604801), "done-parent"),
        completed("orphan", now.addDays(-8), "missing"),
        completed("undated", std::nullopt),
        logged("already", now.addDays(-30)),
        completed("over-open", now.addDays(-30)),
        completed("beside-open", now.addDays(-30), "over-open"),
        open("open-subtask", "over-open"),
    };
    const Project done{.id = "done", .isCompleted = true, .completedAt = now.addDays(-8)};
    const Project fresh{.id = "fresh", .isCompleted = true, .completedAt = now.addDays(-1)};
    // Only direct relations block a task. "under-open" has an open parent and "over-open" has an
    // open subtask, so both stay behind. "beside-open" is taken, since its own parent is completed
    // even though that parent cannot be swept. A parent that is not in the list, as for "orphan",
    // does not block, and "already" is left out because it is logged.
    const EntitySelection all = LogbookQuery::sweepAll(LogbookQuery::sweepableTasks(tasks), {done, fresh});
    EXPECT_EQ(all.tasks, (std::vector<ID<TaskItem>>{ID<TaskItem>("done-parent"), ID<TaskItem>("under-done"),
                                                    ID<TaskItem>("orphan"), ID<TaskItem>("undated"),
                                                    ID<TaskItem>("beside-open")}));
    EXPECT_EQ(all.projects, (std::vector<ID<Project>>{ID<Project>("done"), ID<Project>("fresh")}));
    // Exactly seven days old is not yet stale.
    const EntitySelection stale = LogbookQuery::sweepStale(LogbookQuery::sweepableTasks(tasks), {done, fresh},
                                                           now, LogbookQuery::staleCompletionDays);
    // 604800 seconds are seven days, so "done-parent" stays and "under-done", one second older,
    // goes. "undated" has no age and is not stale, although sweepAll takes it.
    EXPECT_EQ(stale.tasks, (std::vector<ID<TaskItem>>{ID<TaskItem>("under-done"), ID<TaskItem>("orphan"),
                                                      ID<TaskItem>("beside-open")}));
    EXPECT_EQ(stale.projects, (std::vector<ID<Project>>{ID<Project>("done")}));
    EXPECT_EQ(LogbookQuery::sweepAll({}, {}), EntitySelection{});
}

TEST(LogbookDateFilterTest, ReadsOnlyExactRawText) {
    // Round trip over the whole filter list, so a filter whose text cannot be read back fails
    // here.
    for (const LogbookDateFilter filter : allLogbookDateFilters)
        EXPECT_EQ(logbookDateFilterFromRaw(toRaw(filter)), filter);
    EXPECT_EQ(logbookDateFilterFromRaw(u"ThisWeek"), std::nullopt);
    EXPECT_EQ(logbookDateFilterFromRaw(u"this_week"), std::nullopt);
}

} // namespace
} // namespace vorlenk
