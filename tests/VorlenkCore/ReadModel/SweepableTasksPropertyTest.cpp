// The tasks a Logbook sweep may take, followed through random runs of real commits on a workspace file:
// after every commit those followed from the snapshot before equal those worked out afresh from every live
// task of the snapshot the read model published.
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Lists/Logbook/LogbookQuery.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/SweepableTasks.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"
#include "support/EventLoop.h"
#include "support/RandomMutations.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <random>

namespace vorlenk::test {
namespace {

const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

class SweepableTasksPropertyTest : public ::testing::Test, protected WorkspaceFixture {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 3, 10));

    // Parents with subtasks, some of either completed, and a few completed tasks already logged.
    void seed() {
        put(project("project"));
        for (int i = 0; i < 40; ++i) {
            TaskItem t = task(qPrintable(QStringLiteral("task-%1").arg(i)));
            t.title = QStringLiteral("Task %1").arg(i);
            t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg((i * 17) % 53, 4, 10, QLatin1Char('0')));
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
    UndoManager undo;
    MutationHandler handler(database, std::make_shared<NoSyncSignal>(), clock, &undo);
    WorkspaceStore store(database, berlin, clock);
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() > 0; }));

    int followed = 0;
    int sweepable = 0;
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        const auto pick = [&](int count) { return int(random() % unsigned(count)); };
        SweepableTasks tasks;
        std::shared_ptr<const WorkspaceSnapshot> before = store.sharedSnapshot();
        ASSERT_EQ(tasks.of(store.sharedIndexes()), LogbookQuery::sweepableTasks(before->tasks));
        int created = 0;
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(step);
            const WorkspaceSnapshot& current = *before;
            const auto anyTask = [&]() -> ID<TaskItem> {
                return current.tasks.empty() ? ID<TaskItem>("task-0")
                                             : current.tasks[size_t(pick(int(current.tasks.size())))].id;
            };
            const qint64 version = store.snapshotVersion();
            using Kind = RandomMutations::Kind;
            RandomMutations edits(
                random, handler, &undo,
                {Kind::create, Kind::complete, Kind::complete, Kind::rename, Kind::sweep, Kind::detach,
                 Kind::trash, Kind::undo, Kind::assignToProject},
                {.anyTask = anyTask,
                 .anyProject = [] { return ID<Project>("project"); },
                 .newTask =
                     [&] {
                         TaskItem t = task(qPrintable(QStringLiteral("new-%1-%2").arg(seed).arg(++created)));
                         t.title = QStringLiteral("New %1").arg(created);
                         t.isAnytime = true;
                         if (pick(2) == 0)
                             t.parentId = anyTask();
                         return t;
                     }});
            try {
                edits.apply(edits.next(), step);
            } catch (const std::exception&) {
                // A change the workspace refuses leaves the snapshot as it was.
            }
            waitUntil([&] { return store.snapshotVersion() != version; }, 2000);
            const std::shared_ptr<const WorkspaceSnapshot> after = store.sharedSnapshot();
            ASSERT_EQ(store.sharedIndexes()->snapshot, after);
            const std::vector<TaskItem> fresh = LogbookQuery::sweepableTasks(after->tasks);
            ASSERT_EQ(tasks.of(store.sharedIndexes()), fresh);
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
