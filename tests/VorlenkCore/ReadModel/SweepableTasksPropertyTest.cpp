// The tasks a Logbook sweep may take, followed through random runs of real commits on a workspace file:
// after every commit those followed from the snapshot before equal those worked out afresh from every live
// task of the snapshot the read model published.
#include "FollowedCommitsFixture.h"
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/ReadModel/SweepableTasks.h"

namespace vorlenk::test {
namespace {

class SweepableTasksPropertyTest : public FollowedCommitsFixture {
protected:
    SweepableTasksPropertyTest() : FollowedCommitsFixture(at(2024, 6, 3, 10)) {}

    // Parents with subtasks, some of either completed, and a few completed tasks already logged.
    void seed() {
        put(project("project"));
        for (int i = 0; i < 40; ++i) {
            TaskItem t = seededTask(i);
            t.isAnytime = true;
            if (i % 4 != 0)
                t.parentId = ID<TaskItem>(QStringLiteral("task-%1").arg(i - i % 4));
            if (i % 3 == 1) {
                t.isCompleted = true;
                t.completedAt = at(2024, 6, 1 + i % 3);
                t.isLogged = i % 9 == 7;
            }
            put(t);
        }
    }
};

TEST_F(SweepableTasksPropertyTest, FollowedTasksEqualThoseWorkedOutAfreshAfterEveryCommit) {
    seed();
    ASSERT_NO_FATAL_FAILURE(start());

    int followed = 0;
    int sweepable = 0;
    for (const unsigned seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return int(random() % unsigned(count)); };
        SweepableTasks tasks;
        std::shared_ptr<const WorkspaceSnapshot> before = store->sharedSnapshot();
        ASSERT_EQ(tasks.of(store->sharedIndexes()), LogbookQuery::sweepableTasks(before->tasks));
        int created = 0;
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(step);
            const auto anyTask = [&] { return anyTaskOf(*before, pick); };
            using Kind = RandomMutations::Kind;
            RandomMutations edits(random, *handler, &undo,
                                  {Kind::create, Kind::complete, Kind::complete, Kind::rename, Kind::sweep,
                                   Kind::detach, Kind::trash, Kind::undo, Kind::assignToProject},
                                  {.anyTask = anyTask,
                                   .anyProject = [] { return ID<Project>("project"); },
                                   .newTask =
                                       [&] {
                                           TaskItem t = newTask(seed, ++created);
                                           t.isAnytime = true;
                                           if (pick(2) == 0)
                                               t.parentId = anyTask();
                                           return t;
                                       }});
            const std::shared_ptr<const WorkspaceSnapshot> after = commit(edits, step);
            ASSERT_EQ(store->sharedIndexes()->snapshot, after);
            const std::vector<TaskItem> fresh = LogbookQuery::sweepableTasks(after->tasks);
            ASSERT_EQ(tasks.of(store->sharedIndexes()), fresh);
            followed += after != before;
            sweepable += !fresh.empty();
            before = after;
        }
    }
    // Most steps published a snapshot to follow, and most had tasks to sweep.
    EXPECT_GT(followed, 60);
    EXPECT_GT(sweepable, 60);
}

} // namespace
} // namespace vorlenk::test
