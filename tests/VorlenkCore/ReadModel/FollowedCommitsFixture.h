#pragma once

#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Mutations/MutationHandler.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "WorkspaceFixture.h"
#include "support/EventLoop.h"
#include "support/RandomMutations.h"

#include <QTimeZone>
#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace vorlenk::test {

// What the tests share that follow random runs of real commits on a workspace file: the clock, the real
// handler with its undo, the read model started on the seeded file in Berlin's time, the shape of the
// seeded and the new tasks, and the step that commits one random edit and waits for what it publishes.
class FollowedCommitsFixture : public ::testing::Test, protected WorkspaceFixture {
protected:
    // A seed keeps naming the same run of edits.
    static constexpr std::array<unsigned, 3> seeds{1u, 2u, 3u};
    static inline const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

    static DayDate june(int day) { return DayDate{2024, 6, day}; }

    explicit FollowedCommitsFixture(const QDateTime& start) : clock(std::make_shared<ManualClock>(start)) {}

    // The `i`th seeded task, ranked out of the order the tasks are written in.
    static TaskItem seededTask(int i) {
        TaskItem t = task(qPrintable(QStringLiteral("task-%1").arg(i)));
        t.title = QStringLiteral("Task %1").arg(i);
        t.order = LexoRank::fromRaw(QStringLiteral("0|%1").arg((i * 17) % 53, 4, 10, QLatin1Char('0')));
        return t;
    }

    // The `created`th task a run with this seed makes, its id fresh.
    static TaskItem newTask(unsigned seed, int created) {
        TaskItem t = task(qPrintable(QStringLiteral("new-%1-%2").arg(seed).arg(created)));
        t.title = QStringLiteral("New %1").arg(created);
        return t;
    }

    // Any task of the snapshot, drawn with `pick`; the first seeded one when it has none.
    template <class Pick> static ID<TaskItem> anyTaskOf(const WorkspaceSnapshot& snapshot, Pick&& pick) {
        return snapshot.tasks.empty() ? ID<TaskItem>("task-0")
                                      : snapshot.tasks[size_t(pick(int(snapshot.tasks.size())))].id;
    }

    // The handler and the read model, once the test has seeded the file.
    void start() {
        handler = std::make_unique<MutationHandler>(database, std::make_shared<NoSyncSignal>(), clock, &undo);
        store = std::make_unique<WorkspaceStore>(database, berlin, clock);
        store->start();
        ASSERT_TRUE(waitUntil([&] { return store->snapshotVersion() > 0; }));
    }

    // Commits the next edit the menu draws and gives the snapshot the read model published after it: the
    // one before when the workspace refused the edit, which leaves the snapshot as it was, or nothing
    // changed.
    std::shared_ptr<const WorkspaceSnapshot> commit(RandomMutations& edits, int step) {
        const qint64 version = store->snapshotVersion();
        try {
            edits.apply(edits.next(), step);
        } catch (const std::exception&) {
        }
        waitUntil([&] { return store->snapshotVersion() != version; }, 2000);
        return store->sharedSnapshot();
    }

    std::shared_ptr<ManualClock> clock;
    UndoManager undo;
    std::unique_ptr<MutationHandler> handler;
    std::unique_ptr<WorkspaceStore> store;
};

} // namespace vorlenk::test
