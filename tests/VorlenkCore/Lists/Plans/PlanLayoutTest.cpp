/*
 * Tests how a plan's tasks and projects are laid out as a page of groups, and whether a single
 * task belongs to a plan. The helpers build plans, due dates and parent links, and `render` turns
 * each group into a line of text, so one comparison covers group order, group ids and task order.
 * The tests go from one task against one plan, through whole pages and their sorting, down to the
 * partition step that files tasks into buckets. Page groups and the membership check are often run
 * on the same input, since they agree in most cases but not in all.
 */
#include "VorlenkCore/Lists/Plans/PlanLayout.h"

#include "../Grouping/GroupingFixtures.h"
#include "VorlenkCore/Records/Plan.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::fixtures;
using PlanLayout::Group;

namespace {

// Passed in explicitly, so results do not depend on the day the tests run.
const DayDate today{2025, 3, 10};

// The map stores pointers into `projects`, so that vector must outlive the map and must not grow
// while it is used. Ids are read when the map is built, so a test that changes an id has to do so
// before calling this.
PlanLayout::ProjectsById byId(const std::vector<Project>& projects) {
    PlanLayout::ProjectsById map;
    for (const Project& project : projects) {
        map.insert(project.id, &project);
    }
    return map;
}

// Neither list is checked or stripped of repeats, so tests can name missing projects or list an id
// twice.
Plan plan(std::vector<ID<TaskItem>> taskIds, std::vector<ID<Project>> projectIds, bool includeDue = false) {
    Plan result{.id = ID<Plan>("plan"), .name = QStringLiteral("Plan")};
    result.taskIds = std::move(taskIds);
    result.projectIds = std::move(projectIds);
    result.setOptions(PlanOptions{.includeDue = includeDue});
    return result;
}

// The result points into `tasks`, so a temporary may be passed only if the pointers are used
// within the same statement.
std::vector<const TaskItem*> pointers(const std::vector<TaskItem>& tasks) {
    std::vector<const TaskItem*> result;
    for (const TaskItem& task : tasks) {
        result.push_back(&task);
    }
    return result;
}

// Each group as "id: task task".
std::vector<QString> render(const std::vector<Group>& groups) {
    std::vector<QString> lines;
    for (const Group& group : groups) {
        // An empty group comes out as its id and a colon with nothing after it, such as
        // "plan-project-P1:", which is how tests tell a shown but empty group from an absent one.
        QStringList line{group.id() + QLatin1Char(':')};
        for (const ID<TaskItem>& id : group.taskIds) {
            line << id.rawValue;
        }
        lines.push_back(line.join(QLatin1Char(' ')));
    }
    return lines;
}

std::vector<QString> lines(std::initializer_list<const char*> items) {
    return texts(items);
}

// A set folds equal ids into one, so comparing its size with the number of groups reveals a
// duplicate.
QSet<QString> groupIds(const std::vector<Group>& groups) {
    QSet<QString> ids;
    for (const Group& group : groups) {
        ids.insert(group.id());
    }
    return ids;
}

// `offset` counts days from `today`: -1 is overdue by one day, 0 is due today. The task is taken
// by value, so the caller's own is unchanged.
TaskItem due(TaskItem task, qint64 offset) {
    task.dueDate = today.addingDays(offset);
    return task;
}

// The parent need not exist among the tasks, since only the link is set.
TaskItem subtaskOf(TaskItem task, const char* parent) {
    task.parentId = ID<TaskItem>(parent);
    return task;
}

TaskItem completed(TaskItem task) {
    task.isCompleted = true;
    return task;
}

} // namespace

// One candidate task against a plan with a live project "PP", a trashed one "PX", one missing from the
// projects ("PM"), and a known project "K" outside the plan.
TEST(PlanLayoutTest, MembershipOfOneTask) {
    const std::vector<Project> projects = {
        project("PP"), project("PX", nullptr, [](Project& p) { p.isTrashed = true; }), project("K", "A")};
    const PlanLayout::ProjectsById known = byId(projects);

    // `group` and `contains` are separate because they can differ. An open subtask of a plan
    // project belongs to the plan but is not listed by itself, so its group is empty while
    // `contains` is true.
    struct Case {
        const char* name;
        TaskItem task;
        bool added;
        bool includeDue;
        const char* group; // the group listing the task; empty when it is not on the page
        bool contains;
    };
    // An added task goes under its project if that project is known, otherwise under its own area,
    // otherwise among the loose ones. Being added also lets completed tasks and subtasks in, but
    // not headers, logged or trashed tasks. The due group takes only open tasks that have no other
    // place: "added and overdue" ends in its area, while a due subtask of a plan project, not
    // listed otherwise, goes to "plan-due".
    const std::vector<Case> cases = {
        {"added loose", task("t"), true, false, "plan-arealess", true},
        {"added completed", completed(task("t")), true, false, "plan-arealess", true},
        {"added in area", taskIn("t", nullptr, "A"), true, false, "plan-area-A", true},
        {"added in known project outside plan", taskIn("t", "K", "B"), true, false, "plan-project-K", true},
        {"added, project unknown, area", taskIn("t", "M", "A"), true, false, "plan-area-A", true},
        {"added, project unknown, no area", taskIn("t", "M"), true, false, "plan-arealess", true},
        {"added, plan project missing", taskIn("t", "PM", "A"), true, false, "plan-area-A", true},
        {"added header", task("t", [](TaskItem& t) { t.type = TaskType::header; }), true, false, "", false},
        {"added logged", task("t", [](TaskItem& t) { t.isLogged = true; }), true, false, "", false},
        {"added trashed", task("t", [](TaskItem& t) { t.isTrashed = true; }), true, false, "", false},
        {"not added, loose", task("t"), false, false, "", false},
        {"open top-level of plan project", taskIn("t", "PP"), false, false, "plan-project-PP", true},
        {"completed top-level of plan project", completed(taskIn("t", "PP")), false, true, "", false},
        {"completed top-level of plan project, added", completed(taskIn("t", "PP")), true, false,
         "plan-project-PP", true},
        {"plan project task due: stays in project", due(taskIn("t", "PP"), -1), false, true,
         "plan-project-PP", true},
        {"open subtask of plan project", subtaskOf(taskIn("t", "PP"), "p"), false, false, "", true},
        {"open subtask of plan project, due", due(subtaskOf(taskIn("t", "PP"), "p"), 0), false, true,
         "plan-due", true},
        {"subtask of plan project, added", subtaskOf(taskIn("t", "PP"), "p"), true, false, "plan-project-PP",
         true},
        {"task of trashed plan project", taskIn("t", "PX"), false, false, "", true},
        {"task of trashed plan project, added", taskIn("t", "PX"), true, false, "plan-project-PX", true},
        {"task of trashed plan project, due", due(taskIn("t", "PX"), -1), false, true, "plan-due", true},
        {"overdue, includeDue", due(task("t"), -1), false, true, "plan-due", true},
        {"overdue, without includeDue", due(task("t"), -1), false, false, "", false},
        {"long overdue", due(task("t"), -400), false, true, "plan-due", true},
        {"due at window end", due(taskIn("t", "K"), 1), false, true, "plan-due", true},
        {"due after window", due(task("t"), 2), false, true, "", false},
        {"completed and overdue", completed(due(task("t"), -1)), false, true, "", false},
        {"trashed and overdue", due(task("t", [](TaskItem& t) { t.isTrashed = true; }), -1), false, true, "",
         false},
        {"overdue header", due(task("t", [](TaskItem& t) { t.type = TaskType::header; }), -1), false, true,
         "", false},
        {"added and overdue: listed as added", due(taskIn("t", nullptr, "A"), -1), true, true, "plan-area-A",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plan names PP, PX and PM in each case. PM is not among the known projects, so a task
        // in it has to fall back to its own area.
        const Plan p = plan(c.added ? std::vector<ID<TaskItem>>{"t"} : std::vector<ID<TaskItem>>{},
                            {"PP", "PX", "PM"}, c.includeDue);
        // The due window is one day past today, so an offset of 1 is inside and 2 is outside.
        const std::vector<Group> groups = PlanLayout::groups(p, {c.task}, known, {"A", "B"}, today, 1);
        // Collects each group that lists the task, so being listed twice would show up as two ids
        // joined by a comma and fail the comparison.
        QStringList listedIn;
        for (const Group& group : groups) {
            for (const ID<TaskItem>& id : group.taskIds) {
                if (id.rawValue == QLatin1String("t")) {
                    listedIn << group.id();
                }
            }
        }
        EXPECT_EQ(listedIn.join(QLatin1Char(',')), QString::fromUtf8(c.group));
        // `contains` is given no projects, so it cannot know that PX is trashed: a task in PX
        // counts as contained although the page does not list it.
        EXPECT_EQ(PlanLayout::contains(c.task, p, today, 1), c.contains);
    }
}

TEST(PlanLayoutTest, DueWindow) {
    struct Case {
        DayDate today;
        qint64 dueSoonDays;
        DayDate due;
        bool isDue;
    };
    // The window has no lower end, so a date in 1999 is still due, and its last day is included.
    // With 7 days from 10 March, 17 March is due and 18 March is not.
    const std::vector<Case> cases = {
        {today, 0, today, true},
        {today, 0, today.addingDays(1), false},
        {today, 0, DayDate{1999, 1, 1}, true},
        {today, 1, today.addingDays(1), true},
        {today, 1, today.addingDays(2), false},
        {today, 7, today.addingDays(7), true},
        {today, 7, today.addingDays(8), false},
        // The window crosses month and year ends by calendar days.
        {DayDate{2025, 12, 31}, 1, DayDate{2026, 1, 1}, true},
        {DayDate{2025, 12, 31}, 1, DayDate{2026, 1, 2}, false},
        {DayDate{2024, 2, 28}, 1, DayDate{2024, 2, 29}, true},
        {DayDate{2024, 2, 28}, 1, DayDate{2024, 3, 1}, false},
        // Months compare before days, years before months.
        {DayDate{2025, 1, 30}, 3, DayDate{2025, 2, 2}, true},
        {DayDate{2025, 1, 30}, 3, DayDate{2025, 2, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.due.description() + QStringLiteral(" from ") + c.today.description() +
                      QStringLiteral(" +%1").arg(c.dueSoonDays))
                         .toStdString());
        // The task's only link to the plan is its due date, because the plan below has no tasks
        // and no projects. That way the three checks must give the same answer.
        TaskItem t = task("t");
        t.dueDate = c.due;
        EXPECT_EQ(PlanLayout::isDue(t, c.today, c.dueSoonDays), c.isDue);
        const Plan p = plan({}, {}, true);
        EXPECT_EQ(PlanLayout::contains(t, p, c.today, c.dueSoonDays), c.isDue);
        const std::vector<Group> groups = PlanLayout::groups(p, {t}, {}, {}, c.today, c.dueSoonDays);
        EXPECT_EQ(render(groups), c.isDue ? lines({"plan-due: t"}) : std::vector<QString>{});
    }
    // Without a due date a task is not due, however wide the window.
    const TaskItem undated = task("t");
    EXPECT_FALSE(PlanLayout::isDue(undated, today, 1000));
}

TEST(PlanLayoutTest, PageOrder) {
    // N2 is listed before N1 but ranks after it, so the expected order shows that rank decides and
    // not input order. Neither the areas nor the projects below are given in page order.
    const std::vector<Project> projects = {
        project("N2", nullptr, [](Project& p) { p.order = rank("0|b"); }),
        project("N1", nullptr, [](Project& p) { p.order = rank("0|a"); }),
        project("Nplan"),
        project("A-proj", "A"),
        project("B-plan", "B"),
        project("Z-proj", "Z"),
        project("Y-proj", "Y"),
        project("C-empty", "C"),
    };
    // Some tasks are placed to mislead: "b-top" has area A but sits in a project of area B, "due2"
    // belongs to a project outside the plan, and "ignored" is neither added nor due and has no
    // project.
    const std::vector<TaskItem> tasks = {
        due(task("due1"), -3),
        taskIn("n2a", "N2"),
        task("loose1"),
        taskIn("n1a", "N1"),
        taskIn("a1", nullptr, "A"),
        taskIn("ap", "A-proj"),
        taskIn("n2b", "N2"),
        taskIn("x1", nullptr, "X"),
        taskIn("zp", "Z-proj"),
        taskIn("yp", "Y-proj"),
        due(taskIn("due2", "C-empty"), 0),
        taskIn("np", "Nplan"),
        task("loose2"),
        taskIn("b-top", "B-plan", "A"),
        task("ignored"),
    };
    const Plan p = plan({"n2a", "loose1", "n1a", "a1", "ap", "n2b", "x1", "zp", "yp", "loose2"},
                        {"B-plan", "Nplan"}, true);
    // B and A in the given order; Z, X and Y are missing from it and follow by identifier; C has nothing.
    const std::vector<Group> groups = PlanLayout::groups(p, tasks, byId(projects), {"C", "B", "A"}, today, 1);
    // Groups without an area come first, then one area after another, and the due group last.
    // Within an area its own tasks precede its projects, and where there is no area the member
    // projects N1 and N2 precede the plan project Nplan. "C-empty" gets no group, as its only task
    // is listed as due.
    EXPECT_EQ(render(groups), lines({
                                  "plan-arealess: loose1 loose2",
                                  "plan-project-N1: n1a",
                                  "plan-project-N2: n2a n2b",
                                  "plan-project-Nplan: np",
                                  "plan-project-B-plan: b-top",
                                  "plan-area-A: a1",
                                  "plan-project-A-proj: ap",
                                  "plan-area-X: x1",
                                  "plan-project-Y-proj: yp",
                                  "plan-project-Z-proj: zp",
                                  "plan-due: due1 due2",
                              }));
}

TEST(PlanLayoutTest, PlanProjectsShownEvenWhenEmpty) {
    const std::vector<Project> projects = {project("P2", "A"), project("P1"),
                                           project("gone", nullptr, [](Project& p) { p.isTrashed = true; })};
    // Four ids are named, but "missing" is not in the map and "gone" is trashed, so only two
    // projects can be shown.
    const Plan p = plan({}, {"P2", "missing", "gone", "P1"});
    // P1 has no area and comes before P2, which has area A, although the plan names P2 first.
    EXPECT_EQ(render(PlanLayout::groups(p, {}, byId(projects), {}, today, 1)),
              lines({"plan-project-P1:", "plan-project-P2:"}));
    // With no known projects, nothing is left to show even though the plan names four.
    EXPECT_TRUE(PlanLayout::groups(p, {}, {}, {}, today, 1).empty());
    // planProjects keeps the plan's own order; the page order above results only once areas are
    // applied.
    EXPECT_EQ(PlanLayout::planProjects(p, byId(projects)), (std::vector<ID<Project>>{"P2", "P1"}));
}

// Member projects follow rank, creation, then identifier bytes in UTF-8; plan projects keep the plan's order.
TEST(PlanLayoutTest, ProjectOrder) {
    // These two ids sort differently by encoding. Compared by UTF-16 units the surrogate pair
    // would come first, while by UTF-8 bytes it comes second, so they show which comparison is
    // used.
    const QString fullwidthA = QStringLiteral("\uFF21");         // one UTF-16 unit, above the surrogates
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // a surrogate pair, later in UTF-8
    // "plan-b" has the lowest rank set here and would lead if rank applied to plan projects too.
    // The two entries named "x" are placeholders whose ids are replaced below.
    std::vector<Project> projects = {
        project("late", nullptr, [](Project& p) { p.createdAt = created(5); }),
        project("x"),
        project("x"),
        project("ranked", nullptr, [](Project& p) { p.order = rank("0|z"); }),
        project("plan-b", nullptr, [](Project& p) { p.order = rank("0|a"); }),
        project("plan-a"),
    };
    // Must happen before byId is called, which files projects under the id they have at that
    // moment.
    projects[1].id = ID<Project>(emoji);
    projects[2].id = ID<Project>(fullwidthA);
    std::vector<TaskItem> tasks = {taskIn("1", "late"), taskIn("2", "x"), taskIn("3", "x"),
                                   taskIn("4", "ranked")};
    // The tasks were built with the placeholder "x" as well, and without this they would point at
    // a project that is not in the map.
    tasks[1].projectId = projects[1].id;
    tasks[2].projectId = projects[2].id;
    const Plan p = plan({"1", "2", "3", "4"}, {"plan-a", "plan-b"});
    // "ranked" leads through its rank. "late" comes after both replaced ids although its own bytes
    // sort lower, since creation time is compared before the identifier. The plan projects close
    // the list in plan order, "plan-a" before "plan-b".
    EXPECT_EQ(render(PlanLayout::groups(p, tasks, byId(projects), {}, today, 1)),
              (std::vector<QString>{
                  QStringLiteral("plan-project-ranked: 4"),
                  QStringLiteral("plan-project-%1: 3").arg(fullwidthA),
                  QStringLiteral("plan-project-%1: 2").arg(emoji),
                  QStringLiteral("plan-project-late: 1"),
                  QStringLiteral("plan-project-plan-a:"),
                  QStringLiteral("plan-project-plan-b:"),
              }));
}

TEST(PlanLayoutTest, AreasMissingFromTheOrderFollowByIdentifierBytes) {
    const QString fullwidthA = QStringLiteral("\uFF21");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    std::vector<TaskItem> tasks = {taskIn("1", nullptr, "b"), taskIn("2", nullptr, "x"),
                                   taskIn("3", nullptr, "x"), taskIn("4", nullptr, "a")};
    // Replaces the placeholder areas, for the same comparison of encodings as in the project order
    // test.
    tasks[1].areaId = ID<Area>(emoji);
    tasks[2].areaId = ID<Area>(fullwidthA);
    const Plan p = plan({"1", "2", "3", "4"}, {});
    // "b" is named in the area order and so stands before "a". The other three follow by UTF-8
    // bytes.
    EXPECT_EQ(render(PlanLayout::groups(p, tasks, {}, {"b"}, today, 1)),
              (std::vector<QString>{
                  QStringLiteral("plan-area-b: 1"),
                  QStringLiteral("plan-area-a: 4"),
                  QStringLiteral("plan-area-%1: 3").arg(fullwidthA),
                  QStringLiteral("plan-area-%1: 2").arg(emoji),
              }));
}

// A project's own area places its group, whatever the area of its tasks.
TEST(PlanLayoutTest, ProjectGroupsFollowTheProjectsArea) {
    // Both tasks name area B, but neither project does, so any use of the task's area would show
    // up as a group in the wrong place.
    const std::vector<Project> projects = {project("P", "A"), project("Q")};
    const std::vector<TaskItem> tasks = {taskIn("1", "P", "B"), taskIn("2", "Q", "B")};
    const Plan p = plan({"1", "2"}, {});
    // Q has no area and comes first even though B leads the area order. No group for B appears,
    // because both tasks are listed under their projects.
    EXPECT_EQ(render(PlanLayout::groups(p, tasks, byId(projects), {"B", "A"}, today, 1)),
              lines({"plan-project-Q: 2", "plan-project-P: 1"}));
}

// Repeats in the plan or the area order, and a subtask added from a plan project, never give two groups
// with one id.
TEST(PlanLayoutTest, GroupIdsStayUnique) {
    const std::vector<Project> projects = {project("P", "A"), project("K")};
    const std::vector<TaskItem> tasks = {
        taskIn("top", "P"),
        subtaskOf(taskIn("sub", "P"), "top"),
        taskIn("k", "K"),
        taskIn("own", nullptr, "A"),
    };
    // "k" and P are each named twice here, and the area order below repeats A. "sub" would not be
    // listed as a subtask, but being added puts it into P's group next to "top" and not into a
    // second group for P.
    const Plan p = plan({"sub", "k", "k", "own"}, {"P", "P"});
    const std::vector<Group> groups = PlanLayout::groups(p, tasks, byId(projects), {"A", "A"}, today, 1);
    EXPECT_EQ(render(groups), lines({"plan-project-K: k", "plan-area-A: own", "plan-project-P: top sub"}));
    // Compares the number of distinct ids with the number of groups, whatever their text.
    EXPECT_EQ(size_t(groupIds(groups).size()), groups.size());
}

// This overload gets today's and due tasks already chosen and only arranges them, so there is no
// plan to filter by. Headers and completed tasks are therefore kept here, unlike on a plan's page.
TEST(PlanLayoutTest, TodayList) {
    const std::vector<Project> projects = {project("P", "A"),
                                           project("R", "B", [](Project& p) { p.isTrashed = true; })};
    PlanLayout::ProjectsById known = byId(projects);
    // A key with a null pointer has to be handled like an unknown project: the task "nullProject"
    // falls back to its own area C.
    known.insert(ID<Project>("null"), nullptr);
    // The pointers handed over below refer to these elements, so the vector has to stay alive and
    // unchanged until the groups are built.
    const std::vector<TaskItem> todayTasks = {
        task("loose"),
        completed(taskIn("done", "P")),
        task("header", [](TaskItem& t) { t.type = TaskType::header; }),
        taskIn("nullProject", "null", "C"),
        taskIn("inTrashedProject", "R"),
        taskIn("own", nullptr, "A"),
        taskIn("unknownProject", "U"),
    };
    // "loose" is in both lists and appears in both places in the result, as one list is not
    // filtered by the other. The due group also keeps the given order, "d2" before "d1", and is
    // not sorted by date.
    const std::vector<TaskItem> dueTasks = {due(taskIn("d2", "P"), -1), due(task("d1"), 0), task("loose")};
    const std::vector<Group> groups =
        PlanLayout::groups(pointers(todayTasks), pointers(dueTasks), known, {"C", "B", "A"});
    // A trashed project still gets its group here, placed under its own area B. "unknownProject"
    // has neither a known project nor an area and joins the loose tasks.
    EXPECT_EQ(render(groups), lines({
                                  "plan-arealess: loose header unknownProject",
                                  "plan-area-C: nullProject",
                                  "plan-project-R: inTrashedProject",
                                  "plan-area-A: own",
                                  "plan-project-P: done",
                                  "plan-due: d2 d1 loose",
                              }));
    // With no tasks there are no groups, even though projects and an area are known.
    EXPECT_TRUE(PlanLayout::groups({}, {}, known, {"A"}).empty());
}

TEST(PlanLayoutTest, GroupIdentity) {
    struct Case {
        Group::Kind kind;
        const char* id;
    };
    const std::vector<Case> cases = {
        {Group::Kind::arealess(), "plan-arealess"},
        {Group::Kind::project("4C7B-x"), "plan-project-4C7B-x"},
        {Group::Kind::area("a b"), "plan-area-a b"},
        {Group::Kind::due(), "plan-due"},
    };
    // The id comes from the kind alone, so a group holding a task has the same id as its bare
    // kind. Project and area ids are appended as they are, including spaces.
    for (const Case& c : cases) {
        EXPECT_EQ(c.kind.id(), QString::fromUtf8(c.id));
        EXPECT_EQ((Group{c.kind, {"t"}}).id(), QString::fromUtf8(c.id));
    }

    // Equality covers kind and task order; the hash agrees with it.
    const Group a{Group::Kind::project("x"), {"1", "2"}};
    EXPECT_EQ(a, (Group{Group::Kind::project("x"), {"1", "2"}}));
    // Equal groups must hash alike under the same seed, or a QSet could hold both. Only this
    // direction is checked: unequal groups are allowed to share a hash.
    EXPECT_EQ(qHash(a, 7), qHash(Group{Group::Kind::project("x"), {"1", "2"}}, 7));
    EXPECT_NE(a, (Group{Group::Kind::project("x"), {"2", "1"}}));
    EXPECT_NE(a, (Group{Group::Kind::area("x"), {"1", "2"}}));
    EXPECT_NE(Group::Kind::arealess(), Group::Kind::due());
    // Five groups go in and `a` is there twice, so four remain. Project "x" and area "x" stay
    // apart although the raw id and the tasks are equal.
    const QSet<Group> set{a, Group{Group::Kind::area("x"), {"1", "2"}}, Group{Group::Kind::arealess(), {}},
                          Group{Group::Kind::due(), {}}, a};
    EXPECT_EQ(set.size(), 4);
}

// The inner steps keep the order in which tasks were met and create map entries only when filing a task.
TEST(PlanLayoutTest, Partition) {
    const std::vector<Project> projects = {project("P"), project("K", "A")};
    // "k2" stands before "k1" so that a sorted result would be noticed. "p2" is completed and not
    // added, and "late" is due in 3 days with a window of 1, so neither may land in a bucket.
    const std::vector<TaskItem> tasks = {
        taskIn("k2", "K"),
        taskIn("p1", "P"),
        task("l1"),
        taskIn("k1", "K"),
        completed(taskIn("p2", "P")),
        taskIn("a1", nullptr, "A"),
        due(task("d"), 0),
        due(task("late"), 3),
    };
    // "P" is the plan's project, so its open task is filed without being added. K is outside the
    // plan, and its tasks come in only because they are named in the second argument.
    const PlanLayout::Buckets buckets =
        PlanLayout::partition(tasks, {"k2", "l1", "k1", "a1"}, {"P"}, byId(projects), true, today, 1);
    EXPECT_EQ(buckets.loose, (std::vector<ID<TaskItem>>{"l1"}));
    // The whole hash is compared, so an extra key with an empty list would fail. K lies in area A
    // too, but its tasks are filed under the project and not in byArea.
    EXPECT_EQ(buckets.byArea, (QHash<ID<Area>, std::vector<ID<TaskItem>>>{{"A", {"a1"}}}));
    EXPECT_EQ(buckets.planProjectTasks, (QHash<ID<Project>, std::vector<ID<TaskItem>>>{{"P", {"p1"}}}));
    EXPECT_EQ(buckets.memberProjectTasks,
              (QHash<ID<Project>, std::vector<ID<TaskItem>>>{{"K", {"k2", "k1"}}}));
    EXPECT_EQ(buckets.due, (std::vector<ID<TaskItem>>{"d"}));
}
