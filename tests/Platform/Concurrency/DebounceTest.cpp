#include "Platform/Concurrency/Debounce.h"

#include "support/EventLoop.h"

#include <QElapsedTimer>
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

} // namespace
} // namespace vorlenk
