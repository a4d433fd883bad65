/*
 * Checks the numbers shown beside the sidebar's lists and projects. Lists and project tallies
 * share one idea of overdue, an open task due before today, but count differently: lists count
 * outstanding tasks, and a task may be in several, while project tallies also take in finished and
 * logged ones. Today is passed in as a fixed day, so nothing depends on the clock.
 */
#include "VorlenkCore/Lists/SidebarCounts.h"

#include "Grouping/GroupingFixtures.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::fixtures;

namespace {

const DayDate countsToday{2024, 3, 13};
const DayDate yesterday = countsToday.addingDays(-1);

} // namespace

TEST(SidebarCountsTest, OverdueIsStrictlyBeforeToday) {
    struct Case {
        const char* name;
        TaskItem task;
        bool overdue;
    };
    const std::vector<Case> cases = {
        {"due yesterday, open", task("a", [](TaskItem& t) { t.dueDate = yesterday; }), true},
        {"due today", task("a", [](TaskItem& t) { t.dueDate = countsToday; }), false},
        {"due yesterday, completed",
         task("a",
              [](TaskItem& t) {
                  t.dueDate = yesterday;
                  t.isCompleted = true;
              }),
         false},
        {"no due date", task("a"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SidebarCounts::isOverdue(c.task, countsToday), c.overdue) << c.name;
    }
}

TEST(SidebarCountsTest, Lists) {
    EXPECT_TRUE(SidebarCounts::lists({}, countsToday, 1, {}).empty());
    // A list without outstanding tasks gets no entry at all, so a single completed task leaves the
    // result empty and not filled with zeros.
    EXPECT_TRUE(
        SidebarCounts::lists({task("done", [](TaskItem& t) { t.isCompleted = true; })}, countsToday, 1, {})
            .empty());

    // Anytime, in Today because it is overdue: counted once in each list.
    const TaskItem overdue = task("o", [](TaskItem& t) { t.dueDate = yesterday; });
    // Due today: in Today, but not overdue by the sidebar's rule.
    const TaskItem dueToday = task("d", [](TaskItem& t) { t.dueDate = countsToday; });
    const TaskItem inbox = task("i", [](TaskItem& t) {
        // Has to be cleared, because the fixture's task starts out in Anytime, as the two tasks
        // above show by being counted there.
        t.isAnytime = false;
        t.isInInbox = true;
    });
    const auto counts = SidebarCounts::lists({overdue, dueToday, inbox}, countsToday, 1, {});
    // The first number is the tasks in the list, the second how many of them are overdue: both
    // dated tasks are in Today, but only the one due yesterday is late.
    EXPECT_EQ(counts.at(GtdList::today), (OutstandingCount{2, 1}));
    EXPECT_EQ(counts.at(GtdList::anytime), (OutstandingCount{2, 1}));
    EXPECT_EQ(counts.at(GtdList::inbox), (OutstandingCount{1, 0}));
    EXPECT_FALSE(counts.contains(GtdList::someday));
    EXPECT_TRUE(OutstandingCount::zero().isEmpty());
}

TEST(SidebarCountsTest, SubtasksAskTheirParent) {
    // A subtask under a trashed parent is in no list, so it counts nowhere.
    const TaskItem trashedParent = task("p", [](TaskItem& t) { t.isTrashed = true; });
    const TaskItem child = task("c", [](TaskItem& t) { t.parentId = ID<TaskItem>("p"); });
    // Hands out a pointer to trashedParent, which therefore has to outlive each call that uses the
    // lookup.
    const SidebarCounts::ParentLookup lookup = [&](const TaskItem& t) -> const TaskItem* {
        return t.parentId ? &trashedParent : nullptr;
    };
    EXPECT_TRUE(SidebarCounts::lists({child}, countsToday, 1, lookup).empty());
    // Without a lookup the child is judged by its own flags alone and is counted, which shows that
    // the parent made the difference above.
    EXPECT_FALSE(SidebarCounts::lists({child}, countsToday, 1, {}).empty());
}

TEST(SidebarCountsTest, ProjectTallies) {
    // The project is set before edit runs, so an edit could still change it. The check is needed
    // because calling an empty std::function throws.
    const auto inP = [](const char* id, std::function<void(TaskItem&)> edit = {}) {
        return task(id, [&](TaskItem& t) {
            t.projectId = ID<Project>("P");
            if (edit) {
                edit(t);
            }
        });
    };
    const std::vector<TaskItem> active = {
        inP("open"),
        inP("overdue", [](TaskItem& t) { t.dueDate = yesterday; }),
        inP("dueToday", [](TaskItem& t) { t.dueDate = countsToday; }),
        inP("completedOverdue",
            [](TaskItem& t) {
                t.isCompleted = true;
                t.dueDate = yesterday;
            }),
        inP("header", [](TaskItem& t) { t.type = TaskType::header; }),
        inP("template", [](TaskItem& t) { t.isTemplate = true; }),
        task("loose", [](TaskItem& t) { t.dueDate = yesterday; }),
        inP("subtask", [](TaskItem& t) { t.parentId = ID<TaskItem>("open"); }),
    };
    // Logged tasks count as completed even when their flag says otherwise.
    const std::vector<TaskItem> logged = {
        inP("logged", [](TaskItem& t) { t.isLogged = true; }),
        task("loggedElsewhere", [](TaskItem& t) { t.projectId = ID<Project>("Q"); })};
    // For P the total of 6 is open, overdue, dueToday, completedOverdue, subtask and logged; the
    // header and the template are left out. Completed are completedOverdue and logged, and overdue
    // is 1 because a finished task is never late. The loose task has no project and creates no
    // entry, hence two tallies.
    const auto tallies = SidebarCounts::projects(active, logged, countsToday);
    ASSERT_EQ(tallies.size(), 2);
    EXPECT_EQ(tallies.value(ID<Project>("P")), (ProjectTaskTally{6, 2, 1}));
    EXPECT_EQ(tallies.value(ID<Project>("Q")), (ProjectTaskTally{1, 1, 0}));
}
