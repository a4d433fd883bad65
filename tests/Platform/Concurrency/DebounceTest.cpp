#include "Platform/Concurrency/Debounce.h"

#include "support/EventLoop.h"
#include "support/RunTask.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorlenk {
namespace {

using namespace std::chrono_literals;

TEST(DebounceTest, ABurstRunsOnlyTheLastActionAfterItsOwnDelay) {
    Debounce debounce;
    std::vector<int> ran;
    debounce.schedule(50ms, [&] { ran.push_back(1); });
    QElapsedTimer sinceSecond;
    debounce.schedule(50ms, [&] { ran.push_back(2); });
    sinceSecond.start();
    ASSERT_TRUE(test::waitUntil([&] { return !ran.empty(); }));
    EXPECT_GE(sinceSecond.elapsed(), 45);
    test::settle(100);
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_FALSE(debounce.isPending());
}

TEST(DebounceTest, AZeroDelayRunsOnALaterTurnAndCancelDropsTheAction) {
    Debounce debounce;
    int ran = 0;
    debounce.schedule(0ms, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(debounce.isPending());
    ASSERT_TRUE(test::waitUntil([&] { return ran == 1; }));

    debounce.schedule(20ms, [&] { ++ran; });
    debounce.cancel();
    EXPECT_FALSE(debounce.isPending());
    test::settle(80);
    EXPECT_EQ(ran, 1);
}

TEST(DebounceTest, AnActionMayScheduleTheNextOne) {
    Debounce debounce;
    int ran = 0;
    std::function<void()> step = [&] {
        if (++ran < 3)
            debounce.schedule(0ms, step);
    };
    debounce.schedule(0ms, step);
    ASSERT_TRUE(test::waitUntil([&] { return ran == 3; }));
    test::settle(50);
    EXPECT_EQ(ran, 3);
}

// Waiting for the action that waits now: it ends when that action has run, or when it is dropped by a
// cancel or a newer schedule; with nothing waiting it ends at once.
TEST(DebounceTest, SettledEndsWhenTheWaitingActionRanOrWasDropped) {
    Debounce debounce;
    std::vector<QString> ran;
    test::runTask(debounce.settled()); // nothing waits

    debounce.schedule(0ms, [&] { ran.push_back(QStringLiteral("first")); });
    test::runTask(debounce.settled());
    EXPECT_EQ(ran, std::vector<QString>{QStringLiteral("first")});
    test::runTask(debounce.settled()); // after it ran

    const auto dropped = [&](std::function<void()> drop) {
        debounce.schedule(1h, [&] { ran.push_back(QStringLiteral("dropped")); });
        QTimer::singleShot(0, drop);
        test::runTask(debounce.settled());
    };
    dropped([&] { debounce.cancel(); });
    EXPECT_FALSE(debounce.isPending());
    dropped([&] { debounce.schedule(1h, [&] { ran.push_back(QStringLiteral("newer")); }); });
    EXPECT_TRUE(debounce.isPending()); // the newer one still waits; settled did not wait for it
    debounce.cancel();
    EXPECT_EQ(ran, std::vector<QString>{QStringLiteral("first")});
}

} // namespace
} // namespace vorlenk
