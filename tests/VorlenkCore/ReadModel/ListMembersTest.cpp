#include "VorlenkCore/ReadModel/ListMembers.h"

#include "WorkspaceFixture.h"

#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using test::WorkspaceFixture;

std::shared_ptr<const WorkspaceIndexes> indexesOf(std::vector<TaskItem> tasks) {
    WorkspaceSnapshot snapshot;
    snapshot.tasks = TaskRows(std::move(tasks));
    return std::make_shared<const WorkspaceIndexes>(
        std::make_shared<const WorkspaceSnapshot>(std::move(snapshot)));
}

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
    toToday.isInInbox = false;
    toToday.isInToday = true;
    const auto now = indexesOf({toToday, inInbox("c", "0|c"), moved});
    ListMembers members(*before, today, 1);
    const WorkspaceSnapshot& old = *before->snapshot;
    const WorkspaceSnapshot& next = *now->snapshot;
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
    const auto stranger = indexesOf({inInbox("a", "0|a")});
    ListMembers members(*indexes, today, 1);
    EXPECT_FALSE(members.follow(*indexes, *indexes, {&stranger->snapshot->tasks[0]}, {}));
    EXPECT_EQ(ids(members.of(GtdList::inbox)), (std::vector<QString>{QStringLiteral("a")}));
}

} // namespace
} // namespace vorlenk
