/*
 * Checks the difference between two workspace snapshots: the rows that left and arrived, the ids
 * of the tasks concerned, and whether other tables changed. Rows are shared pointers, and a row
 * counts as unchanged when both snapshots hold the same one, so the helpers take care which rows
 * they share and which they make anew. SnapshotChanges::between() is called in two forms: with
 * references, which walks the snapshots, and with shared pointers, which may answer from the
 * changes it kept. The last test holds the second form to the first.
 */
#include "VorlenkCore/ReadModel/SnapshotChanges.h"

#include "WorkspaceFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vorlenk {
namespace {

using test::WorkspaceFixture;

TaskItem rankedTask(const char* id, const char* rank) {
    TaskItem task = WorkspaceFixture::task(id);
    task.order = LexoRank::fromRaw(QString::fromUtf8(rank));
    return task;
}

// A snapshot whose lists share the rows of `base`, edited by `edit` on the lists' rows.
WorkspaceSnapshot
edited(const WorkspaceSnapshot& base,
       const std::function<void(std::vector<TaskRows::Row>& live, std::vector<TaskRows::Row>& logged,
                                WorkspaceSnapshot&)>& edit) {
    // The copied row lists hold the same pointers as the base, so whatever the edit leaves alone
    // stays the same row. The tasks behind them are const: an edit has to put a new row in place,
    // not alter the old one.
    WorkspaceSnapshot next = base;
    std::vector<TaskRows::Row> live = base.tasks.rows();
    std::vector<TaskRows::Row> logged = base.loggedTasks.rows();
    edit(live, logged, next);
    // Set after the edit, so changes to the two task lists must go through the vectors; what an
    // edit writes to these lists in the snapshot itself is replaced here.
    next.tasks = TaskRows(std::move(live));
    next.loggedTasks = TaskRows(std::move(logged));
    return next;
}

// Makes a row with an address of its own, which counts as a change even if the task equals the one
// it replaces.
TaskRows::Row row(TaskItem task) {
    return std::make_shared<const TaskItem>(std::move(task));
}

QStringList changedIds(const std::vector<const TaskItem*>& rows) {
    QStringList result;
    for (const TaskItem* task : rows)
        result << task->id.rawValue;
    return result;
}

TEST(SnapshotChangesTest, TellsTheRowsThatLeftAndArrivedInEachListAndWhetherOtherTablesChanged) {
    WorkspaceSnapshot base;
    base.tasks = TaskRows(
        {rankedTask("a", "0|10"), rankedTask("b", "0|20"), rankedTask("c", "0|30"), rankedTask("d", "0|40")});
    base.loggedTasks = TaskRows({rankedTask("old", "0|05")});
    base.projects = {WorkspaceFixture::project("p")};
    struct Case {
        const char* name;
        std::function<void(std::vector<TaskRows::Row>&, std::vector<TaskRows::Row>&, WorkspaceSnapshot&)>
            edit;
        QStringList liveLeft, liveArrived, taskIds;
        // These count the rows of the live and the logged list together, unlike the id lists
        // above, which tell of the live list.
        int left, arrived;
        bool otherTables;
    };
    const Case cases[] = {
        {"nothing", [](auto&, auto&, auto&) {}, {}, {}, {}, 0, 0, false},
        {"a title",
         [](auto& live, auto&, auto&) {
             // The edited copy goes into a new row, so b is both a row that left and a row that
             // arrived, while its id is given once.
             TaskItem b = *live[1];
             b.title = QStringLiteral("Buy milk");
             live[1] = row(b);
         },
         {"b"},
         {"b"},
         {"b"},
         1,
         1,
         false},
        {"a task arrives between two",
         [](auto& live, auto&, auto&) { live.insert(live.begin() + 2, row(rankedTask("bb", "0|25"))); },
         {},
         {"bb"},
         {"bb"},
         0,
         1,
         false},
        {"the last goes", [](auto& live, auto&, auto&) { live.pop_back(); }, {"d"}, {}, {"d"}, 1, 0, false},
        {"the first moves to the end",
         [](auto& live, auto&, auto&) {
             TaskItem a = *live[0];
             // Ranked after d's 0|40, so the place at the end agrees with the order of ranks.
             a.order = LexoRank::fromRaw(QStringLiteral("0|50"));
             live.erase(live.begin());
             live.push_back(row(a));
         },
         {"a"},
         {"a"},
         {"a"},
         1,
         1,
         false},
        {"a task is logged, its row moving lists",
         [](auto& live, auto& logged, auto&) {
             // The pointer is copied before the erase, and the same row then joins the logged
             // list. The live list loses c and gains nothing, yet over both lists one row left and
             // one arrived.
             const TaskRows::Row c = live[2];
             live.erase(live.begin() + 2);
             logged.push_back(c);
         },
         {"c"},
         {},
         {"c"},
         1,
         1,
         false},
        {"a project renamed",
         [](auto&, auto&, WorkspaceSnapshot& next) { next.projects.front().name = QStringLiteral("Garden"); },
         {},
         {},
         {},
         0,
         0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WorkspaceSnapshot after = edited(base, c.edit);
        // The limit lies far above what any case changes, so a result is due each time.
        const std::optional<SnapshotChanges> changes = SnapshotChanges::between(base, after, 100);
        ASSERT_TRUE(changes.has_value());
        EXPECT_EQ(changedIds(changes->liveLeft), c.liveLeft);
        EXPECT_EQ(changedIds(changes->liveArrived), c.liveArrived);
        QStringList taskIds;
        for (const ID<TaskItem>& id : changes->taskIds)
            taskIds << id.rawValue;
        // Sorted because the ids are compared as a set; their order is not part of what is
        // checked.
        taskIds.sort();
        EXPECT_EQ(taskIds, c.taskIds);
        EXPECT_EQ(int(changes->left.size()), c.left);
        EXPECT_EQ(int(changes->arrived.size()), c.arrived);
        EXPECT_EQ(changes->otherTables, c.otherTables);
        // The rows point into their own snapshots.
        for (const TaskItem* task : changes->liveArrived)
            EXPECT_TRUE(
                std::ranges::any_of(after.tasks.rows(), [&](const auto& r) { return r.get() == task; }));
        // Rows that left belong to the older snapshot and rows that arrived to the newer one, so
        // both have to outlive the changes.
        for (const TaskItem* task : changes->liveLeft)
            EXPECT_TRUE(
                std::ranges::any_of(base.tasks.rows(), [&](const auto& r) { return r.get() == task; }));
    }
}

TEST(SnapshotChangesTest, GivesNoneBeyondTheLimitAsForAReadAfreshThatSharesNoRow) {
    WorkspaceSnapshot base;
    base.tasks = TaskRows({rankedTask("a", "0|10"), rankedTask("b", "0|20"), rankedTask("c", "0|30")});
    // Equal tasks in rows of their own, as a full read gives them: every row differs.
    WorkspaceSnapshot reread = base;
    // toVector() gives copies of the tasks, so three rows left and three arrived. That makes 6,
    // which is beyond a limit of 4 and just within one of 6.
    reread.tasks = TaskRows(base.tasks.toVector());
    EXPECT_FALSE(SnapshotChanges::between(base, reread, 4).has_value());
    const std::optional<SnapshotChanges> within = SnapshotChanges::between(base, reread, 6);
    ASSERT_TRUE(within.has_value());
    EXPECT_EQ(within->taskIds.size(), 3);
    // No row differs between a snapshot and itself, and zero changes fit a limit of zero.
    EXPECT_TRUE(SnapshotChanges::between(base, base, 0).has_value());
}

// The changes kept for the last two snapshots asked about are those a walk of the two gives, whichever
// limit each asker sets, and the pair asked about next is walked again.
TEST(SnapshotChangesTest, KeptForTheLastTwoSnapshotsEqualAWalkOfTheTwoAskedAbout) {
    const auto base = std::make_shared<WorkspaceSnapshot>();
    base->tasks = TaskRows({rankedTask("a", "0|10"), rankedTask("b", "0|20"), rankedTask("c", "0|30")});
    // Replaces a single row and shares the others, so a snapshot and its retitled successor differ
    // by 2 rows, one left and one arrived.
    const auto retitled = [](const WorkspaceSnapshot& from, int at, const char* title) {
        return std::make_shared<const WorkspaceSnapshot>(edited(from, [&](auto& live, auto&, auto&) {
            TaskItem task = *live[size_t(at)];
            task.title = QString::fromUtf8(title);
            live[size_t(at)] = row(task);
        }));
    };
    const std::shared_ptr<const WorkspaceSnapshot> first = base;
    const std::shared_ptr<const WorkspaceSnapshot> second = retitled(*first, 1, "Buy milk");
    // Built on the second snapshot, so it differs from that one in c alone but from the first in
    // both b and c.
    const std::shared_ptr<const WorkspaceSnapshot> third = retitled(*second, 2, "Call home");
    auto reread = std::make_shared<WorkspaceSnapshot>(*first);
    reread->tasks = TaskRows(first->tasks.toVector());
    const std::shared_ptr<const WorkspaceSnapshot> fresh = reread;
    const auto ids = [](const std::optional<SnapshotChanges>& changes) {
        QStringList result;
        if (changes)
            for (const ID<TaskItem>& id : changes->taskIds)
                result << id.rawValue;
        result.sort();
        return result;
    };
    struct Ask {
        const char* name;
        std::shared_ptr<const WorkspaceSnapshot> before, after;
        // Counts left and arrived rows together: the one new title between first and second
        // exceeds 1 and fits 2.
        std::size_t limit;
    };
    // In this order: each ask follows the one above it.
    const Ask asks[] = {
        {"the first ask", first, second, 400},
        {"the same two again", first, second, 512},
        {"the same two under a limit they exceed", first, second, 1},
        {"the same two under a limit they fit", first, second, 2},
        {"a later snapshot after", first, third, 400},
        {"another snapshot before", second, third, 400},
        {"one snapshot twice", third, third, 0},
        {"a read afresh beyond the limit", first, fresh, 4},
        {"the read afresh again within a higher one", first, fresh, 6},
        {"and beyond a lower one", first, fresh, 5},
    };
    // The asks share what is kept from one to the next, so their order is part of the test. An
    // answer refused under a low limit must still be given under a higher one, and the other way
    // round.
    for (const Ask& ask : asks) {
        SCOPED_TRACE(ask.name);
        const std::optional<SnapshotChanges> walked =
            SnapshotChanges::between(*ask.before, *ask.after, ask.limit);
        // Passes the shared pointers themselves, which chooses the form that keeps its last
        // answer.
        const std::optional<SnapshotChanges> kept =
            SnapshotChanges::between(ask.before, ask.after, ask.limit);
        ASSERT_EQ(kept.has_value(), walked.has_value());
        EXPECT_EQ(ids(kept), ids(walked));
        if (!kept)
            continue;
        EXPECT_EQ(changedIds(kept->liveLeft), changedIds(walked->liveLeft));
        EXPECT_EQ(changedIds(kept->liveArrived), changedIds(walked->liveArrived));
        EXPECT_EQ(kept->left, walked->left);
        EXPECT_EQ(kept->arrived, walked->arrived);
        EXPECT_EQ(kept->otherTables, walked->otherTables);
    }

    // A snapshot that has gone is never taken for one made later, wherever that one lies.
    const std::shared_ptr<const WorkspaceSnapshot> latest = retitled(*third, 0, "Water the plants");
    // A copy with an address of its own that shares its rows with the third snapshot. The ask
    // below makes it one of the two snapshots last asked about.
    auto gone = std::make_shared<const WorkspaceSnapshot>(*third);
    ASSERT_TRUE(SnapshotChanges::between(gone, latest, 400).has_value());
    // Drops the test's only pointer to it, so its memory may be reused for the snapshot made next.
    // Matching by address alone could then return the old answer, which names only a, where first
    // and latest differ in a, b and c.
    gone.reset();
    const auto later = std::make_shared<const WorkspaceSnapshot>(*first);
    EXPECT_EQ(ids(SnapshotChanges::between(later, latest, 400)),
              ids(SnapshotChanges::between(*later, *latest, 400)));
}

} // namespace
} // namespace vorlenk
