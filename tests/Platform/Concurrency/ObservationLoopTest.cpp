/*
 * Checks the cycle of ObservationLoop: a tracking pass names the signals to watch, a change leads
 * to one later change call on the main thread, and a new tracking pass follows. Owner counts both
 * kinds of call, and the tests turn the event loop between changes because the change call is
 * deferred. They also cover changes made during either callback, from another thread and after the
 * owner is gone.
 */
#include "Platform/Concurrency/ObservationLoop.h"

#include "support/EventLoop.h"
#include "support/Eventually.h"

#include <QThread>
#include <gtest/gtest.h>
#include <utility>

namespace vorlenk {
namespace {

// An owner that counts its tracking passes and change calls; the observed store is any QObject whose
// name changes.
struct Owner : QObject {
    int tracked = 0;
    int changed = 0;
    QThread* changedOn = nullptr;
};

// extra runs inside the change call, after the counts are taken. The store is held as a plain
// pointer, so it must outlive the tracking passes.
void observe(Owner* owner, QObject* store, std::function<void(Owner&)> extra = {}) {
    ObservationLoop::run<Owner>(
        owner,
        [store](Owner& o, ObservationTracker& tracker) {
            ++o.tracked;
            tracker.track(store, &QObject::objectNameChanged);
        },
        [extra](Owner& o) {
            ++o.changed;
            o.changedOn = QThread::currentThread();
            if (extra)
                extra(o);
        });
}

TEST(ObservationLoopTest, TracksAtOnceAndABurstOfChangesGivesOneChangeCall) {
    QObject store;
    Owner owner;
    observe(&owner, &store);
    EXPECT_EQ(owner.tracked, 1);
    EXPECT_EQ(owner.changed, 0);
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_EQ(owner.changed, 0);

    store.setObjectName(QStringLiteral("a"));
    store.setObjectName(QStringLiteral("b"));
    store.setObjectName(QStringLiteral("c"));
    EXPECT_EQ(owner.changed, 0); // never inside the change itself
    ASSERT_TRUE(test::waitUntil([&] { return owner.changed == 1; }));
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_EQ(owner.changed, 1);
    // One pass for the first arming and one for the arming after the change call: three names cost
    // a single new pass.
    EXPECT_EQ(owner.tracked, 2);

    store.setObjectName(QStringLiteral("d"));
    ASSERT_TRUE(test::waitUntil([&] { return owner.changed == 2; }));
    EXPECT_EQ(owner.tracked, 3);
}

TEST(ObservationLoopTest, ChangesMadeByTheChangeCallItselfAreNotSeen) {
    QObject store;
    Owner owner;
    int name = 0;
    // Each change call sets a fresh name, so a loop that saw its own changes would go on calling.
    // The counts of 1 call and 2 passes below rule that out.
    observe(&owner, &store, [&](Owner&) { store.setObjectName(QString::number(++name)); });
    store.setObjectName(QStringLiteral("start"));
    ASSERT_TRUE(test::waitUntil([&] { return owner.changed == 1; }));
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_EQ(owner.changed, 1);
    EXPECT_EQ(owner.tracked, 2);
}

// A store that tells how many connections listen to its change signal.
struct CountedStore : QObject {
    // receivers is a protected member of QObject, which is why counting needs a subclass.
    int listeners() const { return receivers(SIGNAL(objectNameChanged(QString))); }
};

// A tracked change made while the tracking pass is still running counts as one change, and the pass
// leaves no listener behind beside the one of the next arming.
TEST(ObservationLoopTest, AChangeDuringTrackingCountsOnceAndLeavesNoStrayListener) {
    CountedStore store;
    Owner owner;
    bool first = true;
    ObservationLoop::run<Owner>(
        &owner,
        [&](Owner& o, ObservationTracker& tracker) {
            ++o.tracked;
            tracker.track(&store, &QObject::objectNameChanged);
            // The name changes after track, when the signal is already watched, and in the first
            // pass only. Changing it in each pass would start a new round every time, and the
            // counts would not settle.
            if (std::exchange(first, false))
                store.setObjectName(QStringLiteral("during"));
        },
        [](Owner& o) { ++o.changed; });
    ASSERT_TRUE(test::waitUntil([&] { return owner.changed == 1; }));
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_EQ(owner.changed, 1);
    EXPECT_EQ(owner.tracked, 2);
    EXPECT_EQ(store.listeners(), 1);

    store.setObjectName(QStringLiteral("after"));
    ASSERT_TRUE(test::waitUntil([&] { return owner.changed == 2; }));
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_EQ(owner.changed, 2);
    EXPECT_EQ(store.listeners(), 1);
}

TEST(ObservationLoopTest, ChangesFromAnotherThreadAreHandledOnTheMainThread) {
    QObject store;
    Owner owner;
    observe(&owner, &store);
    std::unique_ptr<QThread> worker(
        QThread::create([&] { store.setObjectName(QStringLiteral("elsewhere")); }));
    worker->start();
    // The signal is emitted on the worker, and this thread is blocked until it ends. The change
    // call can then come only from the event loop that waitUntil turns.
    worker->wait();
    ASSERT_TRUE(test::waitUntil([&] { return owner.changed == 1; }));
    EXPECT_EQ(owner.changedOn, QThread::currentThread());
}

TEST(ObservationLoopTest, TheLoopEndsSilentlyAfterItsOwnerIsGone) {
    QObject store;
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    ObservationLoop::run<Owner>(
        owner.get(),
        [&](Owner&, ObservationTracker& tracker) {
            ++calls, tracker.track(&store, &QObject::objectNameChanged);
        },
        [&](Owner&) { ++calls; });
    EXPECT_EQ(calls, 1);
    owner.reset();
    // calls counts both callbacks, so it stays at the 1 from the first pass. The second name
    // further down would expose a loop that had armed itself again.
    store.setObjectName(QStringLiteral("x"));
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_EQ(calls, 1);
    store.setObjectName(QStringLiteral("y"));
    ASSERT_TRUE(test::postedEventsRun());
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace vorlenk
