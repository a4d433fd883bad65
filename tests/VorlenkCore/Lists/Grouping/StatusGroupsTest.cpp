/*
 * Checks how tasks are split into the status groups active, upcoming and someday, and which field
 * changes move a task from one group to another. Every call gets a fixed "today", so the results
 * don't depend on the clock. Parents and children reach the code through lookup functions, which
 * the tests back with local records. Classification comes first, then the partition that builds on
 * it, then the children that leave their parent's group, and last the patches for moving a task.
 */
#include "VorlenkCore/Lists/Grouping/StatusGroups.h"

#include "GroupingFixtures.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::fixtures;

namespace {

// The two dates below are computed from this one, giving March 14 and March 20. It must stay
// first, since objects in one source file are initialized in the order they are written.
const DayDate statusToday{2024, 3, 13};
const DayDate statusTomorrow = statusToday.addingDays(1);
const DayDate statusNextWeek = statusToday.addingDays(7);

// Three states matter for each flag: true and false write a value, while an empty optional leaves
// the task's flag alone. The start date is not covered and has to be set on the returned patch.
TaskPatch flags(std::optional<bool> inbox, std::optional<bool> todayFlag, std::optional<bool> anytime,
                std::optional<bool> someday, std::optional<bool> waiting, std::optional<bool> delegated) {
    TaskPatch patch;
    patch.isInInbox = inbox;
    patch.isInToday = todayFlag;
    patch.isAnytime = anytime;
    patch.isInSomedayMaybe = someday;
    patch.isWaitingFor = waiting;
    patch.isDelegated = delegated;
    return patch;
}

const std::nullopt_t keep = std::nullopt;

} // namespace

TEST(StatusGroupsTest, DescriptorTable) {
    const auto& all = StatusGroups::all();
    // Stops the test on a wrong size, since the lines below index into the table.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].id, StatusGroupID::active);
    // The largest possible value means no other group can have a higher precedence than active.
    EXPECT_EQ(all[0].precedence, std::numeric_limits<qint64>::max());
    EXPECT_EQ(all[0].list, std::nullopt);
    EXPECT_FALSE(all[0].needsDate);
    EXPECT_EQ(StatusGroups::descriptor(StatusGroupID::upcoming).list, GtdList::upcoming);
    EXPECT_TRUE(StatusGroups::descriptor(StatusGroupID::upcoming).needsDate);
    EXPECT_EQ(StatusGroups::descriptor(StatusGroupID::someday).list, GtdList::someday);
    // Positions match the index in the table, so reordering the table changes them too.
    EXPECT_EQ(StatusGroups::position(StatusGroupID::active), 0);
    EXPECT_EQ(StatusGroups::position(StatusGroupID::upcoming), 1);
    EXPECT_EQ(StatusGroups::position(StatusGroupID::someday), 2);
}

TEST(StatusGroupsTest, Classify) {
    // The cases hold pointers to these three parents, which must therefore outlive the table.
    const TaskItem somedayParent = task("sp", [](TaskItem& t) { t.isInSomedayMaybe = true; });
    const TaskItem upcomingParent = task("up", [](TaskItem& t) { t.startDate = statusTomorrow; });
    const TaskItem activeParent = task("ap");
    const auto child = [](const char* parent, std::function<void(TaskItem&)> edit = {}) {
        return task("c", [&](TaskItem& t) {
            t.parentId = ID<TaskItem>(parent);
            if (edit) {
                edit(t);
            }
        });
    };
    struct Case {
        const char* name;
        TaskItem task;
        const TaskItem* parent;
        StatusGroupID group;
        bool carried;
    };
    // The limit for upcoming is strict: a start on March 13, today, is active, and a start on
    // March 14 is upcoming. A someday or upcoming parent pulls its child into its own group, which
    // is what "carried" means: the child starting next week still counts as someday. An active
    // parent pulls nothing, so its child starting tomorrow is upcoming on its own account.
    const std::vector<Case> cases = {
        {"someday beats a later start",
         task("a",
              [](TaskItem& t) {
                  t.isInSomedayMaybe = true;
                  t.startDate = statusNextWeek;
              }),
         nullptr, StatusGroupID::someday, false},
        {"starts today", task("a", [](TaskItem& t) { t.startDate = statusToday; }), nullptr,
         StatusGroupID::active, false},
        {"starts tomorrow", task("a", [](TaskItem& t) { t.startDate = statusTomorrow; }), nullptr,
         StatusGroupID::upcoming, false},
        {"completed, starts tomorrow",
         task("a",
              [](TaskItem& t) {
                  t.startDate = statusTomorrow;
                  t.isCompleted = true;
              }),
         nullptr, StatusGroupID::upcoming, false},
        {"due date plays no part", task("a", [](TaskItem& t) { t.dueDate = statusNextWeek; }), nullptr,
         StatusGroupID::active, false},
        {"child of someday parent", child("sp", [](TaskItem& t) { t.startDate = statusNextWeek; }),
         &somedayParent, StatusGroupID::someday, true},
        {"child of upcoming parent", child("up"), &upcomingParent, StatusGroupID::upcoming, true},
        {"child of active parent starting tomorrow",
         child("ap", [](TaskItem& t) { t.startDate = statusTomorrow; }), &activeParent,
         StatusGroupID::upcoming, false},
        {"child without its parent at hand", child("sp", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
         nullptr, StatusGroupID::someday, false},
        // A task that names no parent is placed by itself even when a parent is handed in.
        {"no parentId", task("a"), &somedayParent, StatusGroupID::active, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusGroups::classify(c.task, c.parent, statusToday), c.group) << c.name;
        EXPECT_EQ(StatusGroups::isCarriedByParent(c.task, c.parent, statusToday), c.carried) << c.name;
    }
}

TEST(StatusGroupsTest, Partition) {
    EXPECT_TRUE(StatusGroups::partition({}, {}, statusToday).empty());

    const TaskItem parent = task("p", [](TaskItem& t) { t.isInSomedayMaybe = true; });
    // The header "h" belongs to no group and disappears. The task "c" has no someday flag of its
    // own and follows "p", which is not in the list and is found only through the lookup.
    const std::vector<TaskItem> tasks = {
        task("a"),
        task("h", [](TaskItem& t) { t.type = TaskType::header; }),
        task("b", [](TaskItem& t) { t.startDate = statusTomorrow; }),
        task("c", [](TaskItem& t) { t.parentId = ID<TaskItem>("p"); }),
        task("d"),
    };
    const StatusGroups::ParentLookup lookup = [&](const TaskItem& t) -> const TaskItem* {
        return t.parentId == ID<TaskItem>("p") ? &parent : nullptr;
    };
    const auto groups = StatusGroups::partition(tasks, lookup, statusToday);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(ids(groups.at(StatusGroupID::active)), texts({"a", "d"}));
    EXPECT_EQ(ids(groups.at(StatusGroupID::upcoming)), texts({"b"}));
    EXPECT_EQ(ids(groups.at(StatusGroupID::someday)), texts({"c"}));

    const auto onlyActive = StatusGroups::partition({task("a")}, lookup, statusToday);
    // Groups without tasks have no entry in the result, so callers must check for a key before
    // using at, which throws when it is missing.
    EXPECT_EQ(onlyActive.size(), 1u);
    EXPECT_FALSE(onlyActive.contains(StatusGroupID::someday));

    // Over shared rows the same tasks land in the same groups, each row shared rather than copied.
    EXPECT_TRUE(StatusGroups::partitionRows({}, {}, statusToday).empty());
    const TaskRows rows(tasks);
    const auto rowGroups = StatusGroups::partitionRows(rows, lookup, statusToday);
    ASSERT_EQ(rowGroups.size(), groups.size());
    // Comparing whole tasks, not just ids, shows that the row variant keeps contents and order.
    for (const auto& [group, members] : groups)
        EXPECT_EQ(rowGroups.at(group).toVector(), members) << toRaw(group).toStdString();
    // The task "a" is the first row of both the input and the active group, so these two must be
    // the same row.
    EXPECT_EQ(rowGroups.at(StatusGroupID::active).row(0), rows.row(0));
}

TEST(StatusGroupsTest, OffGroupChildren) {
    const auto childOf = [](const char* id, const char* parent, std::function<void(TaskItem&)> edit = {}) {
        return task(id, [&](TaskItem& t) {
            t.parentId = ID<TaskItem>(parent);
            if (edit) {
                edit(t);
            }
        });
    };
    // Parent A is active and has one child for each outcome: "a-someday" belongs elsewhere and is
    // returned, "a-active" stays with its parent, "listed" is already among the given tasks, and
    // "shared" also turns up under B but may be returned only once.
    const QHash<QString, std::vector<TaskItem>> children = {
        {QStringLiteral("A"),
         {childOf("a-someday", "A", [](TaskItem& t) { t.isInSomedayMaybe = true; }), childOf("a-active", "A"),
          childOf("listed", "A", [](TaskItem& t) { t.startDate = statusTomorrow; }),
          childOf("shared", "A", [](TaskItem& t) { t.startDate = statusTomorrow; })}},
        {QStringLiteral("B"), {childOf("shared", "B", [](TaskItem& t) { t.startDate = statusTomorrow; })}},
        {QStringLiteral("S"),
         {childOf("s-upcoming", "S", [](TaskItem& t) { t.startDate = statusTomorrow; })}},
    };
    const StatusGroups::ChildrenLookup lookup = [&](const ID<TaskItem>& id) {
        // An id without an entry gives an empty list, so tasks such as "listed" simply have no
        // children.
        return children.value(id.rawValue);
    };
    const TaskItem a = task("A");
    const TaskItem b = task("B");
    const TaskItem s = task("S", [](TaskItem& t) { t.isInSomedayMaybe = true; });
    const TaskItem listed = childOf("listed", "A", [](TaskItem& t) { t.startDate = statusTomorrow; });

    struct Case {
        const char* name;
        std::vector<TaskItem> tasks;
        QSet<QString> collapsed;
        std::vector<QString> result;
    };
    // The child of S starts tomorrow and would be upcoming by itself, but its someday parent
    // carries it, so it never leaves the group. For the collapsed parent A, even the children of
    // other groups are held back.
    const std::vector<Case> cases = {
        {"empty", {}, {}, {}},
        {"active parent returns children of other groups, each once",
         {a, b, listed},
         {},
         texts({"a-someday", "shared"})},
        {"collapsed parent returns nothing", {a}, {QStringLiteral("A")}, {}},
        {"someday parent carries its children", {s}, {}, {}},
    };
    for (const Case& c : cases) {
        const StatusGroups::CollapsedLookup collapsed = [&](const ID<TaskItem>& id) {
            return c.collapsed.contains(id.rawValue);
        };
        EXPECT_EQ(ids(StatusGroups::offGroupChildren(c.tasks, lookup, collapsed, statusToday)), c.result)
            << c.name;
        // The row variant runs on the same cases and must give the same ids in the same order.
        const StatusGroups::ChildRowsLookup rowLookup = [&](const ID<TaskItem>& id) {
            return TaskRows(children.value(id.rawValue));
        };
        EXPECT_EQ(ids(StatusGroups::offGroupChildRows(TaskRows(c.tasks), rowLookup, collapsed, statusToday)
                          .toVector()),
                  c.result)
            << c.name;
    }
}

TEST(StatusGroupsTest, Transitions) {
    const TaskItem somedayOnly = task("a", [](TaskItem& t) {
        t.isAnytime = false;
        t.isInSomedayMaybe = true;
    });
    const TaskItem waitingNextWeek = task("b", [](TaskItem& t) {
        t.isAnytime = false;
        t.isWaitingFor = true;
        t.startDate = statusNextWeek;
    });
    const TaskItem todayInProject = task("c", [](TaskItem& t) {
        t.isAnytime = false;
        t.isInToday = true;
        t.startDate = statusToday;
        t.projectId = ID<Project>("P");
        t.areaId = ID<Area>("A");
    });

    // Leaving Someday for active clears the someday flag and sets Anytime, as this task is in no
    // other list.
    TaskPatch activeFromSomeday = flags(keep, keep, true, false, keep, keep);
    TaskPatch activeFromWaiting;
    // Setting an empty date clears the start date, which differs from leaving the field out of the
    // patch. The waiting flag is not touched, so the task stays in that list and Anytime is not
    // needed.
    activeFromWaiting.startDate = FieldChange<DayDate>::set(std::nullopt);
    // Moving into Someday clears every other list flag and the start date. Project and area are
    // absent from the patch and so keep their values.
    TaskPatch intoSomeday = flags(false, false, false, true, false, false);
    intoSomeday.startDate = FieldChange<DayDate>::set(std::nullopt);

    struct Case {
        const char* name;
        TaskItem task;
        StatusGroupID into;
        TaskPatch patch;
    };
    // An empty patch is expected for upcoming because that group needs a date, and this function
    // receives none. Moves with a date go through upcomingTransition below.
    const std::vector<Case> cases = {
        {"active from someday only", somedayOnly, StatusGroupID::active, activeFromSomeday},
        {"active from waiting next week", waitingNextWeek, StatusGroupID::active, activeFromWaiting},
        {"upcoming changes nothing", todayInProject, StatusGroupID::upcoming, TaskPatch{}},
        {"upcoming changes nothing either", somedayOnly, StatusGroupID::upcoming, TaskPatch{}},
        {"someday keeps project and area", todayInProject, StatusGroupID::someday, intoSomeday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatusGroups::transition(c.task, c.into, statusToday), c.patch) << c.name;
    }

    const TaskItem todayOnly = task("d", [](TaskItem& t) {
        t.isAnytime = false;
        t.isInToday = true;
    });
    TaskPatch toToday;
    toToday.startDate = FieldChange<DayDate>::set(statusToday);
    // The chosen date comes before today's date in the arguments. When both are the same day, the
    // today flag still holds and only the start date is written.
    EXPECT_EQ(StatusGroups::upcomingTransition(todayOnly, statusToday, statusToday), toToday);
    // With a later day the today flag has to go. It was the task's only list, so Anytime is set in
    // its place.
    TaskPatch toTomorrow = flags(keep, false, true, keep, keep, keep);
    toTomorrow.startDate = FieldChange<DayDate>::set(statusTomorrow);
    EXPECT_EQ(StatusGroups::upcomingTransition(todayOnly, statusTomorrow, statusToday), toTomorrow);
    // Out of Someday into Upcoming: the someday flag goes, and Anytime keeps the task in a list.
    TaskPatch fromSomeday = flags(keep, false, true, false, keep, keep);
    fromSomeday.startDate = FieldChange<DayDate>::set(statusNextWeek);
    EXPECT_EQ(StatusGroups::upcomingTransition(somedayOnly, statusNextWeek, statusToday), fromSomeday);
}
