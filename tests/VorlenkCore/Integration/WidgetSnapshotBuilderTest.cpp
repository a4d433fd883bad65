/*
 * Checks what the widget snapshot builder makes of a workspace. Tasks go into a fixture database,
 * a workspace snapshot is fetched from it, and the builder turns that and a context of moment,
 * zone and due-soon days into lists, counts, a forecast and next up. The fixture's own build uses
 * the plain path, which takes just a snapshot and a context. The last two tests also run a store
 * on the same database and expect the path through its indexes and list members to give an equal
 * result, so they wait for the store to publish before they read from it.
 */
#include "VorlenkCore/Integration/Widgets/WidgetSnapshotBuilder.h"

#include "../ReadModel/WorkspaceFixture.h"
#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Integration/Widgets/WidgetRows.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "support/StorePublished.h"

#include <gtest/gtest.h>
#include <random>

using namespace vorlenk;
using vorlenk::test::WorkspaceFixture;

namespace {

// Days are cut in this zone, not in UTC, so a moment late in the UTC evening can already belong to
// the next day here.
const Calendar builderBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
// 2025-03-30 is the day the clocks spring forward in Berlin.
const QDateTime buildMoment = QDateTime(QDate(2025, 3, 30), QTime(10, 0), QTimeZone("Europe/Berlin"));
// The local day of buildMoment; the due and start dates below are offsets from it. With the clock
// change it has 23 hours, so only nine hours lie between its midnight and ten o'clock.
const DayDate today{2025, 3, 30};

class WidgetSnapshotBuilderTest : public ::testing::Test {
protected:
    // Fetches the workspace anew on each call, so a test has to put its tasks first. With the
    // default of one day, a task due tomorrow still counts as due soon.
    WidgetSnapshot build(qint64 dueSoonDays = 1, QDateTime now = buildMoment) {
        auto snapshot = std::make_shared<const WorkspaceSnapshot>(
            fixture.database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); }));
        return WidgetSnapshotBuilder::make(
            snapshot, SnapshotContext::at(QStringLiteral("prod"), dueSoonDays, now.toUTC(), builderBerlin));
    }

    static TaskItem task(const char* id) { return WorkspaceFixture::task(id); }

    // Keeps the order of the rows, so a comparison with the result checks the sorting as well as
    // which tasks are there.
    static std::vector<QString> ids(const std::vector<WidgetTask>& tasks) {
        std::vector<QString> result;
        for (const WidgetTask& task : tasks)
            result.push_back(task.id);
        return result;
    }

    WorkspaceFixture fixture;
};

} // namespace

TEST_F(WidgetSnapshotBuilderTest, EmptyWorkspace) {
    const WidgetSnapshot snapshot = build();
    EXPECT_EQ(snapshot.environment, QStringLiteral("prod"));
    EXPECT_EQ(snapshot.generatedAt, buildMoment.toUTC());
    EXPECT_EQ(snapshot.today, today);
    EXPECT_EQ(snapshot.todayCount + snapshot.inboxCount + snapshot.upcomingCount + snapshot.overdueCount +
                  snapshot.todayCompletedCount,
              0);
    EXPECT_TRUE(snapshot.todayTasks.empty() && snapshot.inboxTasks.empty() && snapshot.nextUp.empty());
    // Fatal on purpose: the loop below indexes all seven entries.
    ASSERT_EQ(snapshot.forecast.size(), 7u);
    // Days without tasks still get an entry with a zero. The first entry is today, 30 March, and
    // the last, n = 6, is 5 April.
    for (qint64 n = 0; n < 7; ++n)
        EXPECT_EQ(snapshot.forecast[size_t(n)], (WidgetDayCount{today.addingDays(n), 0}));
    // The moment of building takes part in equality, so the same empty workspace built one second
    // later is a different snapshot.
    EXPECT_NE(build(1, buildMoment.addSecs(1)), snapshot);
}

TEST_F(WidgetSnapshotBuilderTest, TodayCapsItsRowsButNotItsCount) {
    // The padded ids t00 to t24 sort as text in the same order as the creation times one second
    // apart, so both orders agree that t00 comes first.
    for (int i = 0; i < 25; ++i) {
        TaskItem t = task(qPrintable(QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'))));
        t.isInToday = true;
        t.createdAt = WorkspaceFixture::at(2024, 1, 1).addSecs(i);
        fixture.put(t);
    }
    const WidgetSnapshot snapshot = build();
    // The five tasks beyond the twenty rows are left out of the list but still counted.
    EXPECT_EQ(snapshot.todayCount, 25);
    ASSERT_EQ(snapshot.todayTasks.size(), 20u);
    EXPECT_EQ(snapshot.todayTasks.front().id, QStringLiteral("t00"));
}

TEST_F(WidgetSnapshotBuilderTest, DueOnlyTasksComeLastAndAreMarkedEverywhere) {
    // In Today and due today as well: being in Today decides, so it isn't marked as due only. Its
    // rank sorts behind that of dueTomorrow, so sorting by rank alone would put it after that
    // task.
    TaskItem flagged = task("flaggedToday");
    flagged.isInToday = true;
    flagged.dueDate = today;
    flagged.order = test::rank("0|z");
    // Not put in Today by its flag; a start date that has come brings it there, and that too is
    // more than being due.
    TaskItem startsToday = task("startsToday");
    startsToday.startDate = today;
    startsToday.isAnytime = true;
    // Has the lowest rank given here, yet it is expected behind startsToday, since only its due
    // date brings it into Today.
    TaskItem dueTomorrow = task("dueTomorrow");
    dueTomorrow.dueDate = today.addingDays(1);
    dueTomorrow.isFlagged = true;
    dueTomorrow.order = test::rank("0|a");
    TaskItem dueToday = task("inboxDueToday");
    dueToday.dueDate = today;
    for (const TaskItem& t : {flagged, startsToday, dueTomorrow, dueToday})
        fixture.put(t);

    // One due-soon day reaches 31 March, which is what lets dueTomorrow into Today.
    const WidgetSnapshot snapshot = build(1);
    EXPECT_EQ(ids(snapshot.todayTasks),
              (std::vector<QString>{"flaggedToday", "startsToday", "dueTomorrow", "inboxDueToday"}));
    struct Case {
        const char* id;
        bool dueOnly;
    };
    for (const Case& c : std::vector<Case>{{"flaggedToday", false},
                                           {"startsToday", false},
                                           {"dueTomorrow", true},
                                           {"inboxDueToday", true}}) {
        SCOPED_TRACE(c.id);
        // The comparison of ids above already fails if a row is missing, so this search only has
        // to check the mark.
        for (const WidgetTask& t : snapshot.todayTasks) {
            if (t.id == QString::fromUtf8(c.id)) {
                EXPECT_EQ(t.isDueOnly, c.dueOnly);
            }
        }
    }
    // The same two tasks are also Inbox rows, and the mark goes with them into that list.
    EXPECT_EQ(ids(snapshot.inboxTasks), (std::vector<QString>{"dueTomorrow", "inboxDueToday"}));
    for (const WidgetTask& t : snapshot.inboxTasks)
        EXPECT_TRUE(t.isDueOnly);
    for (const WidgetRecommendation& pick : snapshot.nextUp) {
        if (pick.task.id == QStringLiteral("dueTomorrow")) {
            EXPECT_TRUE(pick.task.isDueOnly);
        }
    }
}

TEST_F(WidgetSnapshotBuilderTest, UpcomingCoversTheNextSevenStartDays) {
    struct Row {
        const char* id;
        qint64 startsIn;
        const char* rank;
    };
    // The window is tomorrow to the seventh day: in7 starts on 6 April and is the last one in, in8
    // is a day too late, and in0 has already started. The two tasks starting tomorrow are put in
    // the reverse of the expected order, so it is the rank of in1a that has to bring it forward.
    const std::vector<Row> rows = {{"in7", 7, nullptr},  {"in8", 8, nullptr}, {"in0", 0, nullptr},
                                   {"in1b", 1, nullptr}, {"in1a", 1, "0|m"},  {"in3", 3, nullptr}};
    for (const Row& row : rows) {
        TaskItem t = task(row.id);
        t.startDate = today.addingDays(row.startsIn);
        t.isAnytime = true;
        // A row without a rank keeps the order the fixture gave it.
        if (row.rank)
            t.order = test::rank(row.rank);
        fixture.put(t);
    }
    const WidgetSnapshot snapshot = build();
    EXPECT_EQ(ids(snapshot.upcomingTasks), (std::vector<QString>{"in1a", "in1b", "in3", "in7"}));
    EXPECT_EQ(snapshot.upcomingCount, 4);
}

TEST_F(WidgetSnapshotBuilderTest, CountsOverdueCompletedTodayAndTheForecast) {
    // A subtask due on 29 March: having a parent doesn't keep it out of the overdue count. The
    // parent has no due date and adds nothing to that count.
    TaskItem overdue = task("overdue");
    overdue.dueDate = today.addingDays(-1);
    overdue.parentId = ID<TaskItem>("parent");
    TaskItem parent = task("parent");
    parent.isAnytime = true;
    TaskItem dueIn2 = task("dueIn2");
    dueIn2.dueDate = today.addingDays(2);
    TaskItem doneToday = task("doneToday");
    doneToday.isInToday = true;
    doneToday.isCompleted = true;
    // Just after local midnight: still today in Berlin, yesterday in UTC.
    doneToday.completedAt = QDateTime(QDate(2025, 3, 30), QTime(0, 30), QTimeZone("Europe/Berlin")).toUTC();
    // Differs from doneToday by one hour across Berlin's midnight. In UTC the two are at 22:30 and
    // 23:30 on 29 March, the same day, so only a count by local days tells them apart.
    TaskItem doneYesterday = doneToday;
    doneYesterday.id = ID<TaskItem>("doneYesterday");
    doneYesterday.completedAt =
        QDateTime(QDate(2025, 3, 29), QTime(23, 30), QTimeZone("Europe/Berlin")).toUTC();
    // Completed at the same moment as doneToday, but the trash takes it out of the count, which
    // stays at 1.
    TaskItem doneTrashed = doneToday;
    doneTrashed.id = ID<TaskItem>("doneTrashed");
    doneTrashed.isTrashed = true;
    for (const TaskItem& t : {overdue, parent, dueIn2, doneToday, doneYesterday, doneTrashed})
        fixture.put(t);

    const WidgetSnapshot snapshot = build();
    EXPECT_EQ(snapshot.overdueCount, 1);
    EXPECT_EQ(snapshot.todayCompletedCount, 1);
    // Index 2 is 1 April. The zero for today below shows that the overdue task isn't carried into
    // today's entry.
    EXPECT_EQ(snapshot.forecast[2], (WidgetDayCount{today.addingDays(2), 1}));
    EXPECT_EQ(snapshot.forecast[0].count, 0);
}

TEST_F(WidgetSnapshotBuilderTest, TaskFieldsContextRingAndFacts) {
    Area area;
    area.id = ID<Area>("home");
    area.name = QStringLiteral("Home");
    area.createdAt = WorkspaceFixture::at(2024, 1, 1);
    area.updatedAt = area.createdAt;
    fixture.put(area);
    // The project lies in the area Home, so the expected context Garden shows that the project's
    // name is taken before the area's.
    Project project = WorkspaceFixture::project("p");
    project.name = QStringLiteral("Garden");
    project.areaId = area.id;
    fixture.put(project);

    TaskItem inProject = task("inProject");
    inProject.projectId = project.id;
    inProject.isInToday = true;
    inProject.isFlagged = true;
    // One open and one completed subtask under inProject: the open one gives openSubtasks 1, and
    // one done of two gives the ring a completion of 0.5.
    TaskItem child = task("child");
    child.parentId = inProject.id;
    child.isAnytime = true;
    TaskItem doneChild = task("doneChild");
    doneChild.parentId = inProject.id;
    doneChild.isAnytime = true;
    doneChild.isCompleted = true;
    doneChild.completedAt = WorkspaceFixture::at(2024, 1, 2);
    // Its project is never put in the workspace, so the context falls back to the name of its
    // area.
    TaskItem lostProject = task("lostProject");
    lostProject.projectId = ID<Project>("gone");
    lostProject.areaId = area.id;
    lostProject.isInToday = true;
    TaskItem nowhere = task("nowhere");
    nowhere.isInToday = true;
    for (const TaskItem& t : {inProject, child, doneChild, lostProject, nowhere})
        fixture.put(t);

    const WidgetSnapshot snapshot = build();
    struct Case {
        const char* id;
        // No value means that the task has neither a project nor an area to name.
        std::optional<QString> context;
        qint64 openSubtasks;
    };
    const std::vector<Case> cases = {
        {"inProject", QStringLiteral("Garden"), 1},
        {"lostProject", QStringLiteral("Home"), 0},
        {"nowhere", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto found = std::find_if(snapshot.todayTasks.begin(), snapshot.todayTasks.end(),
                                        [&](const WidgetTask& t) { return t.id == QString::fromUtf8(c.id); });
        // Fatal, because the iterator is read right below, and again for inProject after the loop.
        // The check of ring and commandFacts is fatal for the same reason.
        ASSERT_NE(found, snapshot.todayTasks.end());
        EXPECT_EQ(found->context, c.context);
        ASSERT_TRUE(found->ring && found->commandFacts);
        EXPECT_EQ(found->commandFacts->openSubtasks, c.openSubtasks);
        EXPECT_EQ(found->ring->badge, RingBadge::today);
        EXPECT_EQ(found->open(), OpenRequest::task(ID<TaskItem>(found->id)));
    }
    const auto first = std::find_if(snapshot.todayTasks.begin(), snapshot.todayTasks.end(),
                                    [](const WidgetTask& t) { return t.id == QStringLiteral("inProject"); });
    EXPECT_DOUBLE_EQ(first->ring->completion, 0.5);
    EXPECT_TRUE(first->ring->isFlagged);
}

TEST_F(WidgetSnapshotBuilderTest, NextUpCandidates) {
    struct Case {
        const char* label;
        std::function<void(TaskItem&)> shape;
        bool recommended;
    };
    // None of these tasks has a due date, so the flag is the one thing that can recommend them. A
    // start date still to come outweighs the flag.
    const std::vector<Case> cases = {
        {"flagged inbox task",
         [](TaskItem& t) {
             t.isFlagged = true;
             t.isInInbox = true;
         },
         true},
        {"flagged inbox task starting tomorrow",
         [](TaskItem& t) {
             t.isFlagged = true;
             t.isInInbox = true;
             t.startDate = today.addingDays(1);
         },
         false},
        {"unflagged inbox task", [](TaskItem& t) { t.isInInbox = true; }, false},
        {"flagged anytime task",
         [](TaskItem& t) {
             t.isFlagged = true;
             t.isAnytime = true;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case has its own database; otherwise the candidates of earlier cases would still be
        // there and change the size of next up.
        WorkspaceFixture fresh;
        TaskItem t = task("candidate");
        c.shape(t);
        fresh.put(t);
        auto snapshot = std::make_shared<const WorkspaceSnapshot>(
            fresh.database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); }));
        const WidgetSnapshot built = WidgetSnapshotBuilder::make(
            snapshot, SnapshotContext::at(QStringLiteral("prod"), 1, buildMoment.toUTC(), builderBerlin));
        EXPECT_EQ(built.nextUp.size(), c.recommended ? 1u : 0u);
        if (c.recommended) {
            EXPECT_EQ(built.nextUp[0].reason, NextUpReason{NextUpReason::Flagged{}});
        }
    }
}

// After every commit the snapshot writer reads the lists' open rows off the members the store carries from
// commit to commit instead of testing every task: over random changes to a workspace file, what it builds
// so equals what a test of every task builds, and what a build from the file read afresh gives.
TEST(WidgetSnapshotBuilderProperty, BuildsFromTheStoresListMembersAsFromEveryTask) {
    WorkspaceFixture fixture;
    // A constant seed, so a step that fails comes up again in the next run.
    std::mt19937 random(61);
    const auto pick = [&](int count) { return int(random() % unsigned(count)); };
    const auto day = [](int offset) { return today.addingDays(offset); };
    fixture.put(WorkspaceFixture::project("p0"));
    // The clock stands still, so the context has the same moment and day at every step and only
    // the tasks change.
    auto clock = std::make_shared<ManualClock>(buildMoment.toUTC());
    WorkspaceStore store(fixture.database, builderBerlin, clock);
    store.start();
    // The first snapshot has to be out before the steps start, since each of them waits for the
    // one its own write brings.
    ASSERT_TRUE(test::waitUntil([&] { return store.snapshotVersion() >= 1; }));
    for (int step = 0; step < 150; ++step) {
        SCOPED_TRACE(step);
        // With 30 ids over 150 steps, at least 120 steps write an id used before, which moves
        // tasks between lists, parents and dates instead of only adding new ones.
        const int number = pick(30);
        const QByteArray id = QByteArray("t") + QByteArray::number(number);
        TaskItem task = WorkspaceFixture::task(id.constData());
        // The step in the title makes each write a real change, even when all the other draws
        // repeat.
        task.title = QStringLiteral("Task %1 at step %2").arg(QString::fromLatin1(id)).arg(step);
        // Fifty ranks drawn at random let tasks share one, so the ways of building must also agree
        // on how ties are ordered.
        task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(pick(50), 2, 10, QLatin1Char('0')));
        // A parent has a lower number, so no task is ever its own ancestor.
        if (number > 0 && pick(5) == 0)
            task.parentId = ID<TaskItem>(QStringLiteral("t%1").arg(pick(number)));
        else if (pick(3) == 0)
            task.projectId = ID<Project>("p0");
        // Puts the task in one place at most: a task with a project or a parent isn't put in the
        // Inbox, and the start date of case 2 comes without a list flag.
        switch (pick(5)) {
        case 0:
            task.isInInbox = !task.projectId && !task.parentId;
            break;
        case 1:
            task.isInToday = true;
            break;
        case 2:
            task.startDate = day(pick(10));
            break;
        case 3:
            task.isInSomedayMaybe = true;
            break;
        default:
            task.isAnytime = true;
        }
        // From four days ago to five days ahead, 26 March to 4 April, so overdue, due today, due
        // soon and later all occur.
        if (pick(3) == 0)
            task.dueDate = day(pick(10) - 4);
        task.isFlagged = pick(3) == 0;
        task.isCompleted = pick(6) == 0;
        // Up to 29 hours back. Draws of 0 to 9 fall on today, since nine hours before ten is local
        // midnight on this day, and draws of 10 to 29 fall on the day before.
        if (task.isCompleted)
            task.completedAt = buildMoment.addSecs(-3600 * pick(30)).toUTC();
        // Without this wait the store could still hold the members from before the write, and the
        // comparison with the file would fail for that reason alone.
        ASSERT_TRUE(test::storePublished(store, *fixture.database, [&] { fixture.put(task); }));
        const SnapshotContext context =
            SnapshotContext::at(QStringLiteral("prod"), store.dueSoonDays(), clock->now(), builderBerlin);
        const WidgetSnapshot followed =
            WidgetSnapshotBuilder::make(store.indexes(), context, store.listMembers().get());
        EXPECT_EQ(followed, WidgetSnapshotBuilder::make(store.indexes(), context));
        // Read straight from the file, so it shares nothing with the store: a change the store had
        // missed would show here, though both builds from its indexes agreed.
        auto afresh = std::make_shared<const WorkspaceSnapshot>(
            fixture.database->reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); }));
        EXPECT_EQ(followed, WidgetSnapshotBuilder::make(afresh, context));
    }
}

// Next up weighs every flagged task of Anytime due soon, and of the others, which tie on their flag, the
// first by rank that it would take: one in Someday and one starting later are passed over, and an unflagged
// task of Today comes after them all, whether next up reads the store's list members and widget rows or tests
// every task.
TEST(WidgetSnapshotBuilderNextUp, WeighsTheFlaggedTasksOfAnytimeByRankAfterThoseDueSoon) {
    struct Case {
        const char* label;
        bool dueSoonTask;
        // In the expected order. Next up takes two, so the third by rank is left out.
        std::vector<QString> picks;
    };
    const std::vector<Case> cases = {
        {"none due soon", false, {QStringLiteral("first"), QStringLiteral("second")}},
        {"one due soon", true, {QStringLiteral("soon"), QStringLiteral("first")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WorkspaceFixture fixture;
        // Starts each task as flagged and in Anytime; shape then changes only what sets it apart.
        // The rank is padded to two digits so that it sorts as a number would.
        const auto put = [&](const char* id, int rank, const std::function<void(TaskItem&)>& shape) {
            TaskItem task = WorkspaceFixture::task(id);
            task.title = QString::fromLatin1(id);
            task.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg(rank, 2, 10, QLatin1Char('0')));
            task.isFlagged = true;
            task.isAnytime = true;
            shape(task);
            fixture.put(task);
        };
        // The lowest rank of all, so by rank alone it would be picked first.
        put("today", 1, [](TaskItem& t) {
            t.isFlagged = false;
            t.isAnytime = false;
            t.isInToday = true;
        });
        put("someday", 2, [](TaskItem& t) {
            t.isFlagged = false;
            t.isAnytime = false;
            t.isInSomedayMaybe = true;
        });
        put("flagged someday", 3, [](TaskItem& t) {
            t.isAnytime = false;
            t.isInSomedayMaybe = true;
        });
        // Ranked before first, and passed over only because it starts tomorrow.
        put("later", 4, [](TaskItem& t) { t.startDate = today.addingDays(1); });
        // Due in five days, which is not soon: it is picked for its rank, not for its date.
        put("first", 6, [](TaskItem& t) { t.dueDate = today.addingDays(5); });
        put("second", 7, [](TaskItem&) {});
        put("third", 8, [](TaskItem&) {});
        // The highest rank number, so only its due date can bring it to the front, where it pushes
        // second out.
        if (c.dueSoonTask)
            put("soon", 9, [](TaskItem& t) { t.dueDate = today.addingDays(1); });
        auto clock = std::make_shared<ManualClock>(buildMoment.toUTC());
        WorkspaceStore store(fixture.database, builderBerlin, clock);
        store.start();
        ASSERT_TRUE(test::waitUntil([&] { return store.snapshotVersion() >= 1; }));
        const SnapshotContext context =
            SnapshotContext::at(QStringLiteral("prod"), store.dueSoonDays(), clock->now(), builderBerlin);
        // Nothing is written after the store's start, so these rows and the indexes and members
        // below describe the same snapshot.
        const WidgetRows rows = WidgetRows::of(*store.sharedSnapshot(), context);
        const WidgetSnapshot followed =
            WidgetSnapshotBuilder::make(store.indexes(), context, store.listMembers().get(), &rows);
        std::vector<QString> picks;
        for (const WidgetRecommendation& pick : followed.nextUp)
            picks.push_back(pick.task.id);
        EXPECT_EQ(picks, c.picks);
        EXPECT_EQ(followed, WidgetSnapshotBuilder::make(store.sharedSnapshot(), context));
    }
}
