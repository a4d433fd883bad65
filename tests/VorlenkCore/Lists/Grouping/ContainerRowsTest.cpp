/*
 * Checks which tasks ContainerRows::rows hands to each container of a page: project, area, parent
 * task, date group, status group, the loose tasks and the due part of Today. One shared pool() of
 * tasks is run through a table of container keys, page views and due-soon windows, and the
 * resulting ids are compared in order. Further tests check that the two Today containers divide
 * the list without overlap, that input order and duplicates survive, and that subtasks stay under
 * their parent. A fixed today is passed into each call, so the clock plays no part.
 */
#include "VorlenkCore/Lists/Grouping/ContainerRows.h"

#include "GroupingFixtures.h"
#include "VorlenkCore/Gtd/ListMembership.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::fixtures;

namespace {

const DayDate today{2024, 3, 10};
// Derived from today and so declared after it: constants in one file are initialized from top to
// bottom.
const DayDate tomorrow = today.addingDays(1);

using View = GtdTransitions::ViewContext;

// Sets the active list and nothing else, so no project is selected in these views.
View page(GtdList list) {
    return View{.activeList = list};
}

// A task with no status flag of its own.
TaskItem bare(const char* id, std::function<void(TaskItem&)> edit = {}) {
    // The task() fixture puts a task in Anytime, as the Anytime row below shows for p1 and q1. The
    // flag is cleared before the edit runs, so an edit could still set it again.
    return task(id, [&](TaskItem& t) {
        t.isAnytime = false;
        if (edit)
            edit(t);
    });
}

TaskItem child(const char* id, const char* parent, std::function<void(TaskItem&)> edit = {}) {
    // Sets just the parent. Project and area are not taken over from it, so a test that needs them
    // on the subtask sets them itself.
    return task(id, [&](TaskItem& t) {
        t.parentId = ID<TaskItem>(parent);
        if (edit)
            edit(t);
    });
}

// One workspace exercising every container: projects and areas with subtasks, a parent with open,
// completed and logged subtasks, dated, due and lifecycle variants.
std::vector<TaskItem> pool() {
    // Subtasks p1-sub and a-sub carry the same project or area as their parent, so it is the
    // parent id alone that keeps them out of those containers. a-proj has both a project and an
    // area and must be listed under the project.
    return {
        taskIn("p1", "P"),
        child("p1-sub", "p1", [](TaskItem& t) { t.projectId = ID<Project>("P"); }),
        taskIn("q1", "Q"),
        taskIn("a1", nullptr, "A"),
        taskIn("a-proj", "P", "A"),
        child("a-sub", "a1", [](TaskItem& t) { t.areaId = ID<Area>("A"); }),
        bare("t", [](TaskItem& t) { t.isInInbox = true; }),
        child("t-open", "t"),
        child("t-done", "t", [](TaskItem& t) { t.isCompleted = true; }),
        child("t-logged", "t",
              [](TaskItem& t) {
                  // Logged variants are completed as well, here and in up-logged.
                  t.isCompleted = true;
                  t.isLogged = true;
              }),
        bare("up", [](TaskItem& t) { t.startDate = tomorrow; }),
        bare("up-template",
             [](TaskItem& t) {
                 // Shares its start date with up, so the template flag is the sole reason it is
                 // missing from the date groups.
                 t.startDate = tomorrow;
                 t.isTemplate = true;
             }),
        bare("up-logged",
             [](TaskItem& t) {
                 t.startDate = tomorrow;
                 t.isCompleted = true;
                 t.isLogged = true;
             }),
        bare("today-flag", [](TaskItem& t) { t.isInToday = true; }),
        bare("due-soon", [](TaskItem& t) { t.dueDate = tomorrow; }),
        bare("due-later", [](TaskItem& t) { t.dueDate = today.addingDays(3); }),
        bare("start-today-due",
             [](TaskItem& t) {
                 // Fits both halves of Today, by its start and by its due date. It must be listed
                 // once, among the loose tasks.
                 t.startDate = today;
                 t.dueDate = tomorrow;
             }),
        bare("someday", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
        task("trashed", [](TaskItem& t) { t.isTrashed = true; }),
        bare("done-due",
             [](TaskItem& t) {
                 // Due within the window but completed, so the due part of Today leaves it out.
                 // The Inbox row still lists it, along with the open tasks that have neither a
                 // status flag nor a start date.
                 t.isCompleted = true;
                 t.dueDate = tomorrow;
             }),
    };
}

// The pool in its own order without the five subtasks. A top-level task added to pool() has to be
// added here at the same position.
const std::vector<QString> allTopLevel =
    texts({"p1", "q1", "a1", "a-proj", "t", "up", "up-template", "up-logged", "today-flag", "due-soon",
           "due-later", "start-today-due", "someday", "trashed", "done-due"});

} // namespace

TEST(ContainerRowsTest, RowsPerContainer) {
    struct Case {
        const char* name;
        ContainerKey key;
        View view;
        qint64 dueSoonDays;
        std::vector<QString> expected;
    };
    // Date and status groups return the same rows whatever their number or id, so the key does not
    // narrow them to one group. The due window counts days from today, inclusive: due-soon, one
    // day ahead, needs at least 1, and due-later, three days ahead, needs 3. The window changes
    // the due part alone; the loose Today tasks are the same for 1 and 3. The trashed task keeps
    // its Anytime flag, so its absence from the Anytime row is due to the trash state.
    const std::vector<Case> cases = {
        {"project: top-level only, whatever the area",
         ContainerKey::project(ID<Project>("P")),
         {},
         1,
         texts({"p1", "a-proj"})},
        {"other project", ContainerKey::project(ID<Project>("Q")), {}, 1, texts({"q1"})},
        {"unknown project", ContainerKey::project(ID<Project>("Z")), {}, 1, {}},
        {"area: no project, top-level", ContainerKey::area(ID<Area>("A")), {}, 1, texts({"a1"})},
        {"subtasks of a project task", ContainerKey::subtasks(ID<TaskItem>("p1")), {}, 1, texts({"p1-sub"})},
        {"subtasks: open, completed and logged alike",
         ContainerKey::subtasks(ID<TaskItem>("t")),
         {},
         1,
         texts({"t-open", "t-done", "t-logged"})},
        {"subtasks of a task without any", ContainerKey::subtasks(ID<TaskItem>("q1")), {}, 1, {}},
        {"date group: upcoming, no templates or logged", ContainerKey::dateGroup(3), {}, 1, texts({"up"})},
        {"every date group alike", ContainerKey::dateGroup(7), page(GtdList::today), 1, texts({"up"})},
        {"status group: every top-level task",
         ContainerKey::statusGroup(StatusGroupID::someday),
         {},
         1,
         allTopLevel},
        {"status group ignores the view", ContainerKey::statusGroup(StatusGroupID::active),
         page(GtdList::inbox), 1, allTopLevel},
        {"loose tasks with no list, trashed included", ContainerKey::uncategorized(), {}, 1, allTopLevel},
        {"loose tasks on a project page", ContainerKey::uncategorized(),
         View{.selectedProjectId = ID<Project>("P")}, 1, allTopLevel},
        {"Today: flagged or starting today, not due-only", ContainerKey::uncategorized(),
         page(GtdList::today), 1, texts({"today-flag", "start-today-due"})},
        {"Today due part", ContainerKey::todayDue(), page(GtdList::today), 1, texts({"due-soon"})},
        {"Today due part, window 0", ContainerKey::todayDue(), page(GtdList::today), 0, {}},
        {"Today due part, window 3", ContainerKey::todayDue(), page(GtdList::today), 3,
         texts({"due-soon", "due-later"})},
        {"Today loose tasks, window 3", ContainerKey::uncategorized(), page(GtdList::today), 3,
         texts({"today-flag", "start-today-due"})},
        {"Today due part does not read the view", ContainerKey::todayDue(), {}, 1, texts({"due-soon"})},
        {"Inbox", ContainerKey::uncategorized(), page(GtdList::inbox), 1,
         texts({"t", "due-soon", "due-later", "done-due"})},
        {"Anytime", ContainerKey::uncategorized(), page(GtdList::anytime), 1,
         texts({"p1", "q1", "a1", "a-proj"})},
        {"Upcoming", ContainerKey::uncategorized(), page(GtdList::upcoming), 1, texts({"up"})},
        {"Someday", ContainerKey::uncategorized(), page(GtdList::someday), 1, texts({"someday"})},
        {"Waiting For, empty", ContainerKey::uncategorized(), page(GtdList::waitingFor), 1, {}},
    };
    const std::vector<TaskItem> tasks = pool();
    for (const Case& c : cases) {
        EXPECT_EQ(ids(ContainerRows::rows(c.key, tasks, c.view, today, c.dueSoonDays)), c.expected) << c.name;
    }
}

// The Today page shows loose tasks and due tasks separately. Together they must be exactly the
// top-level tasks that ListMembership puts in Today, each in one half, or a task would be shown
// twice or not at all.
TEST(ContainerRowsTest, TodayPageSplitsItsTopLevelTasksBetweenTwoContainers) {
    const std::vector<TaskItem> tasks = pool();
    // Window 0 leaves the due part empty, 1 adds due-soon and 3 adds due-later as well, so the
    // split is tried with zero, one and two due tasks.
    for (const qint64 window : {0, 1, 3}) {
        const auto loose =
            ContainerRows::rows(ContainerKey::uncategorized(), tasks, page(GtdList::today), today, window);
        const auto due =
            ContainerRows::rows(ContainerKey::todayDue(), tasks, page(GtdList::today), today, window);
        QSet<QString> both;
        for (const TaskItem& t : loose)
            both.insert(t.id.rawValue);
        for (const TaskItem& t : due) {
            // A set would hide a task returned by both containers, so the overlap is tested before
            // the id goes in.
            EXPECT_FALSE(both.contains(t.id.rawValue)) << "shared " << t.id.rawValue.toStdString();
            both.insert(t.id.rawValue);
        }
        // The expected set comes from the membership rule itself and not from a list of ids.
        // Subtasks are skipped because the page containers hold top-level rows.
        QSet<QString> inToday;
        for (const TaskItem& t : tasks) {
            if (!t.parentId && ListMembership::contains(t, GtdList::today, nullptr, today, window))
                inToday.insert(t.id.rawValue);
        }
        EXPECT_EQ(both, inToday) << "window " << window;
    }
}

TEST(ContainerRowsTest, KeepsInputOrderAndDuplicates) {
    std::vector<TaskItem> tasks = pool();
    std::reverse(tasks.begin(), tasks.end());
    // Added after the reversal, so the second p1 comes last, behind a-proj and the first p1. Rows
    // are neither sorted nor merged by id.
    tasks.push_back(taskIn("p1", "P"));
    EXPECT_EQ(ids(ContainerRows::rows(ContainerKey::project(ID<Project>("P")), tasks, {}, today, 1)),
              texts({"a-proj", "p1", "p1"}));
    // With no list in the view the loose container returns each top-level task, so the expected
    // ids are the reversed full list with the extra p1 at its end.
    std::vector<QString> reversed = allTopLevel;
    std::reverse(reversed.begin(), reversed.end());
    reversed.push_back(QStringLiteral("p1"));
    EXPECT_EQ(ids(ContainerRows::rows(ContainerKey::uncategorized(), tasks, {}, today, 1)), reversed);
}

TEST(ContainerRowsTest, EmptyInputGivesNoRows) {
    // Includes a date group number and a parent id that match nothing; without tasks neither may
    // cause a failure.
    for (const ContainerKey& key : {ContainerKey::uncategorized(), ContainerKey::todayDue(),
                                    ContainerKey::subtasks(ID<TaskItem>("t")), ContainerKey::dateGroup(0)}) {
        EXPECT_TRUE(ContainerRows::rows(key, {}, page(GtdList::today), today, 1).empty())
            << key.description().toStdString();
    }
}

TEST(ContainerRowsTest, SubtaskWithItsOwnPlacementStaysOutOfPageContainers) {
    // A subtask may be listed in Today by its own flag, but the page's containers hold top-level rows only;
    // it shows under its parent.
    const std::vector<TaskItem> tasks = {
        bare("parent"),
        child("flagged", "parent", [](TaskItem& t) { t.isInToday = true; }),
        child("due", "parent", [](TaskItem& t) { t.dueDate = today; }),
        child("later", "parent", [](TaskItem& t) { t.startDate = tomorrow; }),
    };
    for (const ContainerKey& key :
         {ContainerKey::uncategorized(), ContainerKey::todayDue(), ContainerKey::dateGroup(1)}) {
        const auto rows = ContainerRows::rows(key, tasks, page(GtdList::today), today, 1);
        EXPECT_TRUE(rows.empty()) << key.description().toStdString();
    }
    // Under the parent all three appear in input order; their own dates and flags play no role
    // there.
    EXPECT_EQ(ids(ContainerRows::rows(ContainerKey::subtasks(ID<TaskItem>("parent")), tasks, {}, today, 1)),
              texts({"flagged", "due", "later"}));
}
