/*
 * Checks in which order queued jobs run and how long the queue waits between them. Jobs run one
 * per tick, and the tests call tick themselves, so no real time has to pass. The timer and the
 * watch on input last only while jobs are waiting.
 */
#include "VorlenkUI/Shell/Pages/PageBuildQueue.h"

#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

TEST(PageBuildQueueTest, JobsRunByRankThenInTheOrderTheyCame) {
    PageBuildQueue queue;
    QStringList order;
    queue.enqueue(PageBuildQueue::lastRank, [&] { order << "evict"; });
    // Queued in nearly the reverse of the expected order: the lower rank goes first, and equal
    // ranks keep their order of arrival.
    queue.enqueue(1, [&] { order << "rank 1"; });
    queue.enqueue(0, [&] { order << "first rank 0"; });
    queue.enqueue(0, [&] { order << "second rank 0"; });
    EXPECT_TRUE(order.isEmpty());
    while (queue.pendingJobs() > 0)
        queue.tick();
    EXPECT_EQ(order, (QStringList{"first rank 0", "second rank 0", "rank 1", "evict"}));
}

TEST(PageBuildQueueTest, TheFirstTickWaitsForTheIdleThresholdAndLaterOnesForThePace) {
    PageBuildQueue queue;
    int runs = 0;
    queue.enqueue(0, [&] { ++runs; });
    queue.enqueue(0, [&] { ++runs; });
    EXPECT_TRUE(queue.isTicking());
    EXPECT_EQ(queue.tickDelay(), PageBuildQueue::idleThreshold);
    EXPECT_TRUE(queue.isWatchingInput());
    // A job added during the wait does not shorten it.
    queue.enqueue(0, [&] { ++runs; });
    EXPECT_EQ(queue.tickDelay(), PageBuildQueue::idleThreshold);
    queue.tick();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.tickDelay(), PageBuildQueue::pace);
}

TEST(PageBuildQueueTest, InputPostponesTheNextJob) {
    PageBuildQueue queue;
    int runs = 0;
    queue.enqueue(0, [&] { ++runs; });
    // The input has only just happened, so the tick runs nothing and sets a new wait instead.
    queue.noteEvent();
    queue.tick();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(queue.isTicking());
    EXPECT_LE(queue.tickDelay(), PageBuildQueue::idleThreshold);
    EXPECT_GE(queue.tickDelay(), PageBuildQueue::shortestDelay);
}

TEST(PageBuildQueueTest, TheLastJobStopsTheWatchAndTheTimer) {
    PageBuildQueue queue;
    queue.enqueue(0, [] {});
    queue.tick();
    EXPECT_EQ(queue.pendingJobs(), 0);
    EXPECT_FALSE(queue.isTicking());
    EXPECT_FALSE(queue.isWatchingInput());
}

} // namespace
} // namespace vorlenk::test
