/*
 * Checks the members of each task list, both when they are moved on from one snapshot to the next
 * and when they are built by a walk in stretches. In both cases the reference is a plain build
 * over the same indexes, compared by ids in list order. Following works on the addresses of rows,
 * so the rows passed to follow() come out of the snapshots that the indexes hold.
 */
#include "VorlenkCore/ReadModel/ListMembers.h"

#include "VorlenkCore/Lists/ListTally.h"
#include "WorkspaceFixture.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::WorkspaceFixture;

// The indexes hold the snapshot, so row pointers stay valid as long as the result lives. Each call
// makes rows of its own: equal tasks from two calls have different addresses.
std::shared_ptr<const WorkspaceIndexes> indexesOf(std::vector<TaskItem> tasks) {
    WorkspaceSnapshot snapshot;
    snapshot.tasks = TaskRows(std::move(tasks));
    return std::make_shared<const WorkspaceIndexes>(
        std::make_shared<const WorkspaceSnapshot>(std::move(snapshot)));
}

// The order is kept, so comparing two results checks the order of a list as well as its content.
std::vector<QString> ids(const ListMembers::Members& members) {
    std::vector<QString> result;
    for (const TaskItem* task : members)
        result.push_back(task->id.rawValue);
    return result;
}

TaskItem inInbox(const char* id, const char* rank) {
    TaskItem task = WorkspaceFixture::task(id);
    task.isInInbox = true;
    task.order = test::rank(rank);
    return task;
}

const DayDate today{2024, 6, 1};

// Moved on through the rows that left and arrived, the members are those a fresh build gives, in order.
TEST(ListMembers, FollowedMembersEqualAFreshBuild) {
    const auto before = indexesOf({inInbox("a", "0|a"), inInbox("b", "0|b"), inInbox("c", "0|c")});
    TaskItem moved = inInbox("b", "0|d");
    TaskItem toToday = inInbox("a", "0|a");
    // Task a changes lists but keeps its rank, while b stays in the inbox and moves behind c, from
    // 0|b to 0|d.
    toToday.isInInbox = false;
    toToday.isInToday = true;
    const auto now = indexesOf({toToday, inInbox("c", "0|c"), moved});
    ListMembers members(*before, today, 1);
    const WorkspaceSnapshot& old = *before->snapshot;
    const WorkspaceSnapshot& next = *now->snapshot;
    // Both changed tasks are given twice, as the old row that left and the new row that arrived.
    // Task c is unchanged and is named in neither.
    ASSERT_TRUE(
        members.follow(*before, *now, {&old.tasks[0], &old.tasks[1]}, {&next.tasks[0], &next.tasks[2]}));
    const ListMembers fresh(*now, today, 1);
    for (const GtdList list : allGtdLists)
        EXPECT_EQ(ids(members.of(list)), ids(fresh.of(list))) << toRaw(list).toStdString();
    EXPECT_EQ(ids(members.of(GtdList::inbox)),
              (std::vector<QString>{QStringLiteral("c"), QStringLiteral("b")}));
    EXPECT_EQ(ids(members.of(GtdList::today)), (std::vector<QString>{QStringLiteral("a")}));
}

// A row to take out that the members do not hold means they are not the previous snapshot's: following
// is refused and nothing changes, so the caller builds afresh.
TEST(ListMembers, RefusesToTakeOutARowItDoesNotHold) {
    const auto indexes = indexesOf({inInbox("a", "0|a")});
    // The same id and rank in another row: what counts is the row itself, not the task it
    // describes.
    const auto stranger = indexesOf({inInbox("a", "0|a")});
    ListMembers members(*indexes, today, 1);
    EXPECT_FALSE(members.follow(*indexes, *indexes, {&stranger->snapshot->tasks[0]}, {}));
    EXPECT_EQ(ids(members.of(GtdList::inbox)), (std::vector<QString>{QStringLiteral("a")}));
}

// A walk cut into stretches on several threads gives the members, places and counts of one walk, however
// the tasks fall into the stretches (fewer tasks than stretches among them).
TEST(ListMembers, AWalkInStretchesEqualsOneWalk) {
    for (const int count : {0, 1, 3, 11}) {
        SCOPED_TRACE(count);
        WorkspaceSnapshot snapshot;
        snapshot.projects = {WorkspaceFixture::project("p"), WorkspaceFixture::project("q")};
        std::vector<TaskItem> tasks;
        for (int i = 0; i < count; ++i) {
            TaskItem task =
                WorkspaceFixture::task(qPrintable(QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'))));
            task.order = test::rank(qPrintable(QStringLiteral("0|%1").arg(i, 2, 10, QLatin1Char('0'))));
            // With 11 tasks, t00, t04 and t08 go to the inbox, t01, t05 and t09 to today, and the
            // rest to anytime.
            task.isInInbox = i % 4 == 0;
            task.isInToday = i % 4 == 1;
            task.isAnytime = i % 4 >= 2;
            if (i % 3 == 0)
                task.projectId = ID<Project>(i % 2 == 0 ? "p" : "q");
            // 20 May lies before today, 1 June, so t02 and t07 are overdue.
            if (i % 5 == 2)
                task.dueDate = DayDate{2024, 5, 20};
            // Makes t05 a subtask of t04, a parent that comes earlier in the walk and may fall
            // into another stretch.
            if (i % 6 == 5)
                task.parentId =
                    ID<TaskItem>(qPrintable(QStringLiteral("t%1").arg(i - 1, 2, 10, QLatin1Char('0'))));
            tasks.push_back(std::move(task));
        }
        snapshot.tasks = TaskRows(std::move(tasks));
        const WorkspaceIndexes indexes(std::make_shared<const WorkspaceSnapshot>(std::move(snapshot)));
        ListTally oneTally(today, 1);
        const ListMembers one(indexes, today, 1, oneTally);
        ListTally stretchedTally(today, 1);
        // Differs from the build above in its last argument alone, and fills a tally of its own so
        // that the counts can be compared too.
        const ListMembers stretched(indexes, today, 1, stretchedTally, 1);
        for (const GtdList list : allGtdLists) {
            EXPECT_EQ(ids(stretched.of(list)), ids(one.of(list))) << toRaw(list).toStdString();
            EXPECT_EQ(stretched.placesOf(list), one.placesOf(list)) << toRaw(list).toStdString();
        }
        EXPECT_EQ(stretchedTally.counts(), oneTally.counts());
        // Keeps the comparison above from passing on two empty tallies: there must be counts as
        // soon as there is a task.
        EXPECT_EQ(oneTally.counts().empty(), count == 0);
    }
}

} // namespace
} // namespace vorlenk
