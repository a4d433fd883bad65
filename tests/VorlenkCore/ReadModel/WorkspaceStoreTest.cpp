#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include "Platform/Clock/DayChangeNotifier.h"
#include "Platform/Log/IntervalRecorder.h"
#include "WorkspaceFixture.h"
#include "support/EventLoop.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;

class WorkspaceStoreTest : public ::testing::Test, protected test::WorkspaceFixture {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(at(2024, 6, 1, 10));
    Calendar calendar = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    DayChangeNotifier dayChanges{clock};
    WorkspaceStore store{database, calendar, clock, &dayChanges};

    void commitTitle(const char* id, const char* title, SyncState state = SyncState::synced) {
        TaskItem t = task(id);
        t.title = QString::fromUtf8(title);
        put(t, state);
    }
    bool hasTask(const char* id) const { return store.indexes().task(ID<TaskItem>(id)) != nullptr; }
};

TEST_F(WorkspaceStoreTest, PublishesANewSnapshotAfterEachCommitFetchedOffTheMainThread) {
    put(task("a"));
    IntervalRecorder::shared().clear();
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));
    EXPECT_TRUE(hasTask("a"));
    EXPECT_FALSE(IntervalRecorder::shared().intervalsNamed(QStringLiteral("snapshot.fetch")).empty());
    EXPECT_FALSE(IntervalRecorder::shared().intervalsNamed(QStringLiteral("snapshot.index")).empty());

    int hookRuns = 0;
    store.setDidChange([&] { ++hookRuns; });
    int snapshotChanges = 0;
    QObject::connect(&store, &WorkspaceStore::snapshotChanged, [&] { ++snapshotChanges; });
    commitTitle("b", "second");
    ASSERT_TRUE(waitUntil([&] { return hasTask("b"); }));
    EXPECT_EQ(store.snapshotVersion(), 2);
    EXPECT_EQ(snapshotChanges, 1);
    EXPECT_EQ(hookRuns, 1);
    // Indexes always belong to the snapshot they came with.
    EXPECT_EQ(store.indexes().snapshot, store.sharedSnapshot());
}

TEST_F(WorkspaceStoreTest, EqualConsecutiveSnapshotsAreSuppressed) {
    put(task("a"));
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));
    int versions = 0;
    QObject::connect(&store, &WorkspaceStore::snapshotVersionChanged, [&] { ++versions; });

    // Touches the task table without changing anything visible: tombstones are never shown.
    commitTitle("gone", "one", SyncState::deleted);
    commitTitle("gone", "two", SyncState::deleted);
    test::settle(300);
    EXPECT_EQ(store.snapshotVersion(), 1);
    EXPECT_EQ(versions, 0);

    commitTitle("c", "visible");
    ASSERT_TRUE(waitUntil([&] { return hasTask("c"); }));
    EXPECT_EQ(store.snapshotVersion(), 2);
}

TEST_F(WorkspaceStoreTest, AFailedFetchIsExposedAndTheObservationRestarts) {
    store.setRestartBackoff(20ms, 80ms);
    put(task("a"));
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));

    // A row the reader cannot decode makes every fetch fail until it is repaired.
    database->writer().write([](Connection& db) {
        db.execute(QStringLiteral(R"(UPDATE task SET "tagIds" = 'not json' WHERE id = 'a')"));
    });
    ASSERT_TRUE(waitUntil([&] { return !store.observationFailure().isEmpty(); }));
    EXPECT_TRUE(hasTask("a")); // the last good snapshot stays
    const qint64 versionWhileFailing = store.snapshotVersion();

    put(task("a")); // repaired; the failed observation no longer listens, its restart picks this up
    put(task("b"));
    ASSERT_TRUE(waitUntil([&] { return hasTask("b") && store.observationFailure().isEmpty(); }));
    EXPECT_GT(store.snapshotVersion(), versionWhileFailing);
    EXPECT_TRUE(store.isObserving());

    commitTitle("c", "after restart");
    EXPECT_TRUE(waitUntil([&] { return hasTask("c"); }));
}

TEST_F(WorkspaceStoreTest, StartSweepsExpiredTrashAndRunsTheStepsBeforeObserving) {
    TaskItem expired = task("expired");
    expired.isTrashed = true;
    expired.trashedAt = clock->now().addDays(-31);
    put(expired);
    TaskItem kept = task("kept");
    kept.isTrashed = true;
    kept.trashedAt = clock->now().addDays(-29);
    put(kept);

    std::vector<QString> steps;
    bool offMainThread = true;
    std::mutex stepsMutex;
    const auto record = [&](const char* name) {
        return [&, name](const QDateTime& now, const Calendar&) {
            std::lock_guard lock(stepsMutex);
            offMainThread =
                offMainThread && QThread::currentThread() != QCoreApplication::instance()->thread();
            steps.push_back(QString::fromUtf8(name) + u'@' + now.toString(Qt::ISODate));
        };
    };
    store.setPostMigrationUpgrades(record("upgrades"));
    store.setSeriesMaterialiser(record("series"));
    store.start();
    store.start(); // a second start does nothing
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));

    ASSERT_EQ(store.snapshot().trashedTasks.size(), 1u);
    EXPECT_EQ(store.snapshot().trashedTasks[0].id, ID<TaskItem>("kept"));
    {
        std::lock_guard lock(stepsMutex);
        EXPECT_EQ(steps, (std::vector<QString>{QStringLiteral("upgrades@2024-06-01T10:00:00Z"),
                                               QStringLiteral("series@2024-06-01T10:00:00Z")}));
        EXPECT_TRUE(offMainThread);
    }

    // Stop and start again: the sweep and steps run once more and observation resumes.
    store.stop();
    EXPECT_FALSE(store.isObserving());
    store.start();
    ASSERT_TRUE(waitUntil([&] {
        std::lock_guard lock(stepsMutex);
        return steps.size() == 4;
    }));
    commitTitle("new", "after restart");
    EXPECT_TRUE(waitUntil([&] { return hasTask("new"); }));
}

TEST_F(WorkspaceStoreTest, DayChangesRefreshTodayRunTheHookAndMaterialiseAgain) {
    std::atomic<int> materialised{0};
    store.setSeriesMaterialiser([&](const QDateTime&, const Calendar&) { ++materialised; });
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1 && materialised == 1; }));
    EXPECT_EQ(store.today(), (DayDate{2024, 6, 1}));

    int hookRuns = 0;
    store.setDidChange([&] { ++hookRuns; });
    // 22:30 UTC is already half past midnight of the next day in Berlin.
    clock->set(at(2024, 6, 1, 22, 30));
    dayChanges.notifyDayChanged();
    EXPECT_EQ(store.today(), (DayDate{2024, 6, 2}));
    EXPECT_EQ(hookRuns, 1);
    ASSERT_TRUE(waitUntil([&] { return materialised == 2; }));

    // The same day again still runs the hook and the materialiser.
    dayChanges.notifyDayChanged();
    EXPECT_EQ(hookRuns, 2);
    EXPECT_TRUE(waitUntil([&] { return materialised == 3; }));
}

TEST_F(WorkspaceStoreTest, MirrorsAdoptWithoutHooksAndNeverObserve) {
    put(task("a"));
    store.start();
    ASSERT_TRUE(waitUntil([&] { return store.snapshotVersion() == 1; }));

    auto mirror = WorkspaceStore::mirroring(store);
    EXPECT_TRUE(mirror->isMirror());
    EXPECT_EQ(mirror->snapshotVersion(), 1);
    EXPECT_EQ(mirror->sharedSnapshot(), store.sharedSnapshot());
    mirror->start();
    EXPECT_FALSE(mirror->isObserving());

    int mirrorHooks = 0;
    mirror->setDidChange([&] { ++mirrorHooks; });
    put(task("b"));
    ASSERT_TRUE(waitUntil([&] { return hasTask("b"); }));
    EXPECT_EQ(mirror->indexes().task(ID<TaskItem>("b")), nullptr);

    store.setDueSoonDays(3);
    mirror->adopt(store);
    EXPECT_NE(mirror->indexes().task(ID<TaskItem>("b")), nullptr);
    EXPECT_EQ(mirror->snapshotVersion(), store.snapshotVersion());
    EXPECT_EQ(mirror->dueSoonDays(), 3);
    EXPECT_EQ(mirrorHooks, 0);

    // Adopting into the live store, or a mirror into itself, does nothing.
    const qint64 version = store.snapshotVersion();
    store.adopt(*mirror);
    mirror->adopt(*mirror);
    EXPECT_EQ(store.snapshotVersion(), version);
}

TEST_F(WorkspaceStoreTest, ExplicitLoadsCountEvenWhenNothingChanged) {
    put(task("a"));
    store.sweepTrashAndLoad();
    EXPECT_EQ(store.snapshotVersion(), 1);
    int snapshotChanges = 0;
    QObject::connect(&store, &WorkspaceStore::snapshotChanged, [&] { ++snapshotChanges; });
    int hookRuns = 0;
    store.setDidChange([&] { ++hookRuns; });
    store.sweepTrashAndLoad();
    EXPECT_EQ(store.snapshotVersion(), 2);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_EQ(snapshotChanges, 0);
}

} // namespace
} // namespace vorlenk
