/*
 * Tests the lists, counts, groupings, lookups and rings that a workspace store derives from its
 * database for one day and one due-soon window. The shared setup saves a project and a set of
 * tasks, then loads them. The tests read the result, or first save more rows, move the manual
 * clock or change the window. Saved rows count only after another sweepTrashAndLoad, and each
 * clock change is followed by refreshToday. Later tests also check which cached members and row
 * addresses survive such changes and which are replaced.
 */
#include "Platform/Log/IntervalRecorder.h"
#include "VorlenkCore/ReadModel/ListMembers.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::rank;

// Keeps the order of the list, so comparing the result with an expected vector checks sorting as
// well as membership.
std::vector<QString> listedIds(const SnapshotTasks& tasks) {
    std::vector<QString> ids;
    for (const TaskItem& task : tasks.toVector())
        ids.push_back(task.id.rawValue);
    return ids;
}

// The same for rows that can be walked directly, without building a vector of tasks first.
std::vector<QString> listedIds(const TaskRows& tasks) {
    std::vector<QString> ids;
    for (const TaskItem& task : tasks)
        ids.push_back(task.id.rawValue);
    return ids;
}

// "group: task,task | group: …"
std::string render(const std::vector<PlanLayout::Group>& groups) {
    QStringList parts;
    for (const PlanLayout::Group& group : groups) {
        QStringList tasks;
        for (const ID<TaskItem>& id : group.taskIds)
            tasks << id.rawValue;
        // A group with the id plan-due and two tasks becomes "plan-due: due-tomorrow,overdue", so
        // a whole grouping, with the order of groups and of tasks, is compared as one readable
        // string.
        parts << group.id() + QStringLiteral(": ") + tasks.join(u',');
    }
    return parts.join(QStringLiteral(" | ")).toStdString();
}

// Saturday 2024-06-01 in Berlin; due soon means due by tomorrow.
class WorkspaceStoreListsTest : public ::testing::Test, protected test::WorkspaceFixture {
protected:
    // Declared before the store because members are initialized in declaration order and the
    // store's constructor takes this clock. The test keeps its own pointer, through which it later
    // moves the day.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    WorkspaceStore store{database, Calendar::gregorian(QTimeZone("Europe/Berlin")), clock};

    // The edit runs at once on a local task, so lambdas may capture the locals of the caller by
    // reference.
    TaskItem with(const char* id, const std::function<void(TaskItem&)>& edit) {
        TaskItem t = task(id);
        edit(t);
        return t;
    }

    // Each task carries just the fields that should place it in a list or keep it out, so a
    // changed rule shows up as one id too many or too few.
    void SetUp() override {
        const ID<Project> p("p");
        // Only an id: no area row is saved for it here. Tests that need the area's name, cue or
        // order save one themselves.
        const ID<Area> a("a");
        put(project("p"));
        // The header, the trashed task and sub-of-logged are all flagged for Today, so it is the
        // type, the trash or the logged parent that must keep them out. inbox-bare has no flag,
        // date, project or area and is still expected in the Inbox.
        for (const TaskItem& t : {
                 with("inbox-flag", [](TaskItem& t) { t.isInInbox = true; }),
                 task("inbox-bare"),
                 with("today-flag", [](TaskItem& t) { t.isInToday = true; }),
                 with("due-tomorrow",
                      [&](TaskItem& t) {
                          // No Today flag: with today on 1 June and a window of one day, the due
                          // date of 2 June alone brings it into Today.
                          t.dueDate = DayDate{2024, 6, 2}, t.projectId = p;
                      }),
                 with("overdue",
                      [&](TaskItem& t) {
                          t.dueDate = DayDate{2024, 5, 30}, t.projectId = p;
                      }),
                 with("upcoming-b",
                      [&](TaskItem& t) {
                          // Saved before upcoming-a although it starts two days later, so the
                          // order of saving cannot pass for the order by start date.
                          t.startDate = DayDate{2024, 6, 5}, t.projectId = p;
                      }),
                 with("upcoming-a",
                      [](TaskItem& t) {
                          t.startDate = DayDate{2024, 6, 3};
                      }),
                 with("anytime-area", [&](TaskItem& t) { t.areaId = a; }),
                 with("someday", [](TaskItem& t) { t.isInSomedayMaybe = true; }),
                 with("waiting", [](TaskItem& t) { t.isWaitingFor = true; }),
                 with("delegated", [](TaskItem& t) { t.isDelegated = true; }),
                 with("completed-today", [](TaskItem& t) { t.isInToday = true, t.isCompleted = true; }),
                 with("header", [](TaskItem& t) { t.isInToday = true, t.type = TaskType::header; }),
                 with("logged-parent", [](TaskItem& t) { t.isLogged = true; }),
                 with("sub-of-logged",
                      [](TaskItem& t) { t.isInToday = true, t.parentId = ID<TaskItem>("logged-parent"); }),
                 with("sub-open",
                      [](TaskItem& t) { t.isInToday = true, t.parentId = ID<TaskItem>("today-flag"); }),
                 with("trashed", [](TaskItem& t) { t.isInToday = true, t.isTrashed = true; }),
             })
            put(t);
        // Must come after the last put, since the tests read what this load takes from the
        // database.
        store.sweepTrashAndLoad();
    }
};

// A task may be in several lists: due-tomorrow and overdue are expected in both Today and Anytime,
// while today-flag is in Today alone.
TEST_F(WorkspaceStoreListsTest, ContentsAndCountsOfEveryList) {
    struct Case {
        GtdList list;
        std::vector<QString> contents;
        OutstandingCount count;
    };
    const auto ids = [](std::initializer_list<const char*> texts) {
        std::vector<QString> result;
        for (const char* text : texts)
            result.push_back(QString::fromUtf8(text));
        return result;
    };
    // The pair is the total and, within it, the overdue tasks. Today lists five rows but counts
    // {4, 1}: completed-today is shown yet not outstanding, and of the two dated tasks only the
    // one due on 30 May is late.
    const std::vector<Case> cases{
        {GtdList::inbox, ids({"inbox-bare", "inbox-flag"}), {2, 0}},
        {GtdList::today,
         ids({"completed-today", "due-tomorrow", "overdue", "sub-open", "today-flag"}),
         {4, 1}},
        {GtdList::upcoming, ids({"upcoming-a", "upcoming-b"}), {2, 0}},
        {GtdList::anytime, ids({"anytime-area", "due-tomorrow", "overdue"}), {3, 1}},
        {GtdList::someday, ids({"someday"}), {1, 0}},
        {GtdList::waitingFor, ids({"waiting"}), {1, 0}},
        {GtdList::delegated, ids({"delegated"}), {1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listedIds(store.tasksIn(c.list)), c.contents) << toRaw(c.list).toStdString();
        EXPECT_EQ(store.outstanding(c.list), c.count) << toRaw(c.list).toStdString();
        // The plain count must agree with the total of the pair, so a list cannot show two
        // different numbers.
        EXPECT_EQ(store.count(c.list), c.count.total) << toRaw(c.list).toStdString();
    }
    // The same counting without the store's cache: the day, the window of 1 and the parent lookup
    // are passed in, and Today must again come to 4.
    const auto counts =
        WorkspaceStore::outstandingCounts(store.snapshot().tasks, store.today(), 1,
                                          [&](const TaskItem& t) { return store.indexes().parent(t); });
    EXPECT_EQ(counts.at(GtdList::today), 4);
}

// The two sections divide the five rows of Today: three are there by their flag, two only by their
// due date. The completed task stays in the main part.
TEST_F(WorkspaceStoreListsTest, TodaySplitsIntoMainAndDue) {
    const auto sections = store.todaySections();
    EXPECT_EQ(listedIds(sections.main),
              (std::vector<QString>{QStringLiteral("completed-today"), QStringLiteral("sub-open"),
                                    QStringLiteral("today-flag")}));
    EXPECT_EQ(listedIds(sections.due),
              (std::vector<QString>{QStringLiteral("due-tomorrow"), QStringLiteral("overdue")}));
}

TEST_F(WorkspaceStoreListsTest, CountsWithinAnAreaKeepTheWholeInbox) {
    const std::optional<ID<Area>> area = ID<Area>("a");
    // Of the three Anytime tasks only anytime-area names the area. The other two belong to project
    // p, which brings them into no area.
    EXPECT_EQ(store.count(GtdList::anytime, area), 1);
    EXPECT_EQ(store.count(GtdList::today, area), 0);
    // The area does not narrow the Inbox, so both calls must give the same number.
    EXPECT_EQ(store.count(GtdList::inbox, area), store.count(GtdList::inbox));
    EXPECT_EQ(store.count(GtdList::anytime), 3);
}

TEST_F(WorkspaceStoreListsTest, ContainersAndTallies) {
    EXPECT_EQ(listedIds(store.tasksInProject(ID<Project>("p"))),
              (std::vector<QString>{QStringLiteral("due-tomorrow"), QStringLiteral("overdue"),
                                    QStringLiteral("upcoming-b")}));
    // An unknown project gives an empty list, and below an empty tally, rather than a failure.
    EXPECT_TRUE(store.tasksInProject(ID<Project>("none")).empty());
    EXPECT_EQ(listedIds(store.tasksInArea(ID<Area>("a"))),
              std::vector<QString>{QStringLiteral("anytime-area")});
    // Three tasks belong to the project, and the last number is the one overdue among them.
    EXPECT_EQ(store.projectTally(ID<Project>("p")), (ProjectTaskTally{3, 0, 1}));
    EXPECT_EQ(store.projectTally(ID<Project>("none")), ProjectTaskTally{});
    // The logged task is in the database, but the lookup by id covers live tasks and finds nothing
    // for it.
    EXPECT_EQ(store.task(ID<TaskItem>("logged-parent")), std::nullopt);
    // None done of one subtask, sub-open. A task without subtasks has no progress at all, which
    // differs from zero of zero.
    EXPECT_EQ(store.subtaskProgress(ID<TaskItem>("today-flag")), (std::pair<qsizetype, qsizetype>{0, 1}));
    EXPECT_EQ(store.subtaskProgress(ID<TaskItem>("inbox-bare")), std::nullopt);
}

TEST_F(WorkspaceStoreListsTest, ANewDayRebuildsTheCachedCounts) {
    // Both counts are read before the clock moves so that they are cached for 1 June. Without
    // these reads the later ones would not show that old counts are dropped.
    EXPECT_EQ(store.count(GtdList::today), 4);
    EXPECT_EQ(store.count(GtdList::upcoming), 2);
    clock->set(at(2024, 6, 3, 10));
    // Today gains upcoming-a, so 4 becomes 5. Both 30 May and 2 June now lie before 3 June, so the
    // overdue part goes from 1 to 2.
    store.refreshToday();
    // upcoming-a starts today now, and due-tomorrow is overdue.
    EXPECT_EQ(store.outstanding(GtdList::today), (OutstandingCount{5, 2}));
    // Only upcoming-b, starting on 5 June, is still ahead.
    EXPECT_EQ(store.count(GtdList::upcoming), 1);
}

// The list members are kept with the indexes they point into, for one day and window: asked again they are
// not gathered again, a new day, window or snapshot gathers them anew, and a mirror takes them over.
TEST_F(WorkspaceStoreListsTest, ListMembersGoWithTheirIndexesDayAndWindow) {
    // The recorder is shared, so it may already hold intervals from other tests. Counts are
    // therefore compared with an earlier reading, never with a fixed number.
    const auto gathered = [] {
        return IntervalRecorder::shared().intervalsNamed(QStringLiteral("list.members")).size();
    };
    const auto first = store.listMembers();
    const size_t once = gathered();
    EXPECT_EQ(store.listMembers(), first);
    // Reading a list between the two counts shows that tasksIn works from the members already
    // gathered.
    EXPECT_EQ(listedIds(store.tasksIn(GtdList::inbox)),
              (std::vector<QString>{QStringLiteral("inbox-bare"), QStringLiteral("inbox-flag")}));
    EXPECT_EQ(gathered(), once);

    // Taken before the day changes, while the store still holds the first members. The mirror must
    // hand out the same ones without gathering.
    const auto mirror = WorkspaceStore::mirroring(store);
    EXPECT_EQ(mirror->listMembers(), first);
    EXPECT_EQ(gathered(), once);

    clock->set(at(2024, 6, 3, 10));
    store.refreshToday();
    const auto nextDay = store.listMembers();
    EXPECT_NE(nextDay, first);
    EXPECT_EQ(nextDay->today(), (DayDate{2024, 6, 3}));
    store.setDueSoonDays(3);
    EXPECT_EQ(store.listMembers()->dueSoonDays(), 3);

    put(with("inbox-new", [](TaskItem& t) { t.isInInbox = true; }));
    store.sweepTrashAndLoad();
    const auto reloaded = store.listMembers();
    // The members are pointers into the snapshot's rows, so after a reload every one must be an
    // address in the current snapshot. A member kept from the earlier load would be missing from
    // this set.
    QSet<const TaskItem*> ownRows;
    for (const TaskItem& row : store.snapshot().tasks)
        ownRows.insert(&row);
    for (const GtdList list : allGtdLists)
        for (const TaskItem* row : reloaded->of(list))
            EXPECT_TRUE(ownRows.contains(row)) << row->id.rawValue.toStdString();
    // inbox-bare, inbox-flag and the newly saved inbox-new.
    EXPECT_EQ(reloaded->of(GtdList::inbox).size(), 3U);
}

// The rows of live tasks the store hands out are known as its own, so a page made of them alone may key
// them by address; a copy is not, nor a row handed out before the indexes changed.
TEST_F(WorkspaceStoreListsTest, LiveRowsAreThoseOfTheCurrentIndexes) {
    // Held until the end of the test, past the reload, where its first row must no longer count as
    // live.
    const TaskRows inbox = store.tasksIn(GtdList::inbox).toRows();
    ASSERT_FALSE(inbox.empty());
    for (const TaskRows::Row& row : inbox.rows())
        EXPECT_TRUE(store.isLiveRow(row)) << row->id.rawValue.toStdString();
    const TaskRows::Row parent = store.taskRow(ID<TaskItem>("today-flag"));
    EXPECT_TRUE(store.isLiveRow(parent));
    const TaskRows subtasks = store.subtaskRows(ID<TaskItem>("today-flag"));
    ASSERT_EQ(subtasks.size(), 1U);
    EXPECT_TRUE(store.isLiveRow(subtasks.row(0)));
    EXPECT_TRUE(store.isLiveRow(store.liveRow(parent.get())));
    // Equal contents are not enough: the copy lies at another address.
    EXPECT_FALSE(store.isLiveRow(std::make_shared<const TaskItem>(*parent)));

    // Subtasks by the parent's row: the same rows as by its id, none for a copy of it.
    const auto* children = store.indexes().childrenOf(parent.get());
    ASSERT_NE(children, nullptr);
    EXPECT_EQ(*children, *store.indexes().childrenByParent.find(ID<TaskItem>("today-flag")));
    const TaskItem copy = *parent;
    EXPECT_EQ(store.indexes().childrenOf(&copy), nullptr);
    // A task without subtasks gives null rather than an empty list, so callers have to check
    // before they dereference.
    EXPECT_EQ(store.indexes().childrenOf(store.indexes().task(ID<TaskItem>("inbox-bare"))), nullptr);
    // And the parent by the subtask's row: none for a top-level row or a parent in the logbook.
    EXPECT_EQ(store.indexes().liveParentOf(subtasks.row(0).get()), parent.get());
    EXPECT_EQ(store.indexes().liveParentOf(parent.get()), nullptr);
    EXPECT_EQ(store.indexes().liveParentOf(store.indexes().task(ID<TaskItem>("sub-of-logged"))), nullptr);

    put(with("inbox-new", [](TaskItem& t) { t.isInInbox = true; }));
    store.sweepTrashAndLoad();
    EXPECT_FALSE(store.isLiveRow(inbox.row(0)));
    EXPECT_TRUE(store.isLiveRow(store.taskRow(ID<TaskItem>("inbox-new"))));
}

TEST_F(WorkspaceStoreListsTest, UpcomingSortsByStartThenManualOrder) {
    const DayDate day{2024, 6, 10};
    put(with("same-day-unranked", [&](TaskItem& t) { t.startDate = day; }));
    // Saved after the unranked task of the same day but expected before it: a manual order goes
    // ahead of none.
    put(with("same-day-ranked", [&](TaskItem& t) { t.startDate = day, t.order = rank("0|z"); }));
    // Its rank sorts after "0|z", yet it comes first of the three because its start on 9 June is
    // compared before the manual order.
    put(with("earlier", [&](TaskItem& t) { t.startDate = DayDate{2024, 6, 9}, t.order = rank("0|zz"); }));
    store.sweepTrashAndLoad();
    EXPECT_EQ(listedIds(store.tasksIn(GtdList::upcoming)),
              (std::vector<QString>{QStringLiteral("upcoming-a"), QStringLiteral("upcoming-b"),
                                    QStringLiteral("earlier"), QStringLiteral("same-day-ranked"),
                                    QStringLiteral("same-day-unranked")}));
}

TEST_F(WorkspaceStoreListsTest, LookupsOfAreasProjectsAndCues) {
    Area normal;
    normal.id = ID<Area>("a");
    normal.name = QStringLiteral("Home");
    normal.cueColor = QStringLiteral("#a1b2c3");
    normal.createdAt = at(2024, 1, 1);
    normal.updatedAt = normal.createdAt;
    // The copies take over every field of the first area, its cue included, so each differs only
    // in its id and the one field under test.
    Area trash = normal;
    trash.id = ID<Area>("t");
    trash.areaType = AreaType::trash;
    Area badCue = normal;
    badCue.id = ID<Area>("bad");
    // Five hex digits instead of six, so no cue can be read from it.
    badCue.cueColor = QStringLiteral("#abcde");
    for (const Area& area : {normal, trash, badCue})
        put(area);
    Project inArea = project("in-area");
    inArea.areaId = ID<Area>("a");
    Project completed = project("completed");
    completed.isCompleted = true;
    put(inArea);
    put(completed);
    store.sweepTrashAndLoad();

    // The area of type trash is not listed. The one with the unreadable cue is.
    EXPECT_EQ(store.areas().size(), 2u);
    EXPECT_EQ(store.projects(std::nullopt).size(), 1u); // "p" only: the completed one is left out
    // in-area is found here and not in the call above, so passing no area means the projects
    // outside any area, not all projects.
    EXPECT_EQ(store.projects(ID<Area>("a")).size(), 1u);
    // A project has its cue from its area. Project p has no area and therefore no cue.
    EXPECT_EQ(store.areaCue(AreaCue::Target::project(ID<Project>("in-area"))), QStringLiteral("#a1b2c3"));
    EXPECT_EQ(store.areaCue(AreaCue::Target::area(ID<Area>("bad"))), std::nullopt);
    EXPECT_EQ(store.areaCue(AreaCue::Target::project(ID<Project>("p"))), std::nullopt);
    EXPECT_EQ(store.areaCue(AreaCue::Target::none()), std::nullopt);
}

TEST_F(WorkspaceStoreListsTest, TodayGroupsByProjectAndAreaInSidebarOrder) {
    // Both due tasks belong to project p but stay in the due group, so no group for p appears
    // until a task is in Today by its flag.
    EXPECT_EQ(render(store.todayGroups()),
              "plan-arealess: completed-today,sub-open,today-flag | plan-due: due-tomorrow,overdue");

    Area first;
    first.id = ID<Area>("b");
    first.name = QStringLiteral("First");
    first.order = rank("0|a");
    first.createdAt = first.updatedAt = at(2024, 1, 1);
    Area second = first;
    second.id = ID<Area>("a");
    second.name = QStringLiteral("Second");
    second.order = rank("0|b");
    // Area a is saved first and has the smaller id, but its rank "0|b" follows the "0|a" of area
    // b. Only sorting by rank puts plan-area-b ahead of plan-area-a.
    put(second);
    put(first);
    put(with("today-a", [](TaskItem& t) { t.isInToday = true, t.areaId = ID<Area>("a"); }));
    put(with("today-b", [](TaskItem& t) { t.isInToday = true, t.areaId = ID<Area>("b"); }));
    put(with("today-p", [](TaskItem& t) { t.isInToday = true, t.projectId = ID<Project>("p"); }));
    store.sweepTrashAndLoad();
    EXPECT_EQ(render(store.todayGroups()),
              "plan-arealess: completed-today,sub-open,today-flag | plan-project-p: today-p | "
              "plan-area-b: today-b | plan-area-a: today-a | plan-due: due-tomorrow,overdue");
}

TEST_F(WorkspaceStoreListsTest, ContainerRowsUseTheStoresDayAndWindow) {
    GtdTransitions::ViewContext onToday;
    onToday.activeList = GtdList::today;
    struct Case {
        const char* name;
        ContainerKey key;
        GtdTransitions::ViewContext view;
        std::vector<QString> rows;
    };
    const auto ids = [](std::initializer_list<const char*> texts) {
        std::vector<QString> result;
        for (const char* text : texts)
            result.push_back(QString::fromUtf8(text));
        return result;
    };
    // The loose tasks of Today leave out sub-open, a subtask of today-flag, although todayGroups
    // lists it in its arealess group. It is expected in the subtasks container instead.
    const std::vector<Case> cases = {
        {"project",
         ContainerKey::project(ID<Project>("p")),
         {},
         ids({"due-tomorrow", "overdue", "upcoming-b"})},
        {"subtasks", ContainerKey::subtasks(ID<TaskItem>("today-flag")), {}, ids({"sub-open"})},
        {"today's due ones", ContainerKey::todayDue(), onToday, ids({"due-tomorrow", "overdue"})},
        {"today's loose ones", ContainerKey::uncategorized(), onToday,
         ids({"completed-today", "today-flag"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listedIds(store.container(c.key, c.view)), c.rows) << c.name;

    // Without a due-soon window, tomorrow's task is no longer in Today only because it is due.
    store.setDueSoonDays(0);
    // The overdue task stays, since its date has passed whatever the window is.
    EXPECT_EQ(listedIds(store.container(ContainerKey::todayDue(), onToday)), ids({"overdue"}));
}

TEST_F(WorkspaceStoreListsTest, RingsFollowTheTaskTheDayAndTheWindow) {
    put(with("parent", [](TaskItem& t) { t.isInToday = true, t.isWaitingFor = true; }));
    put(with("child-done", [](TaskItem& t) { t.isCompleted = true, t.parentId = ID<TaskItem>("parent"); }));
    put(with("child-half", [](TaskItem& t) { t.completion = 0.5, t.parentId = ID<TaskItem>("parent"); }));
    put(with("done-flagged", [](TaskItem& t) {
        t.isCompleted = true, t.isFlagged = true, t.isInToday = true, t.isInSomedayMaybe = true;
    }));
    store.sweepTrashAndLoad();
    // Dereferences the lookup unchecked, so it may be given only ids of live tasks: a logged or
    // unknown id yields no task.
    const auto ring = [&](const char* id) { return store.ringAppearance(*store.task(ID<TaskItem>(id))); };

    struct Case {
        const char* task;
        RingAppearance ring;
    };
    // The parent's 0.75 is the mean of its subtasks, one done and one half done: (1 + 0.5) / 2.
    // Its Today badge wins over waiting. The completed task keeps its flag but shows neither a
    // Today badge nor the someday mark, though both fields are set.
    const std::vector<Case> cases = {
        {"parent", {RingState::plain, false, false, RingBadge::today, 0.75}},
        {"done-flagged", {RingState::done, true, false, std::nullopt, 0}},
        {"due-tomorrow", {RingState::dueSoon, false, false, std::nullopt, 0}},
        {"overdue", {RingState::overdue, false, false, std::nullopt, 0}},
        {"someday", {RingState::plain, false, true, std::nullopt, 0}},
        {"waiting", {RingState::plain, false, false, RingBadge::waiting, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ring(c.task), c.ring) << c.task;

    // With no window, a task due on 2 June is plain on 1 June.
    store.setDueSoonDays(0);
    EXPECT_EQ(ring("due-tomorrow").state, RingState::plain);
    // On the due date itself the task is due soon even with a window of 0, and not yet overdue.
    clock->set(at(2024, 6, 2, 10));
    store.refreshToday();
    EXPECT_EQ(ring("due-tomorrow").state, RingState::dueSoon);
}

} // namespace
} // namespace vorlenk
