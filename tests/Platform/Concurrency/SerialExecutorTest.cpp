/*
 * Checks that SerialExecutor runs queued steps one at a time and in order, and hands each result
 * or exception back through the task that run returns. The tests use both forms: one with its own
 * thread, and a default-constructed one whose steps run on the test's thread while runTask turns
 * the loop.
 */
#include "Platform/Concurrency/SerialExecutor.h"

#include "support/RunTask.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace vorlenk {
namespace {

TEST(SerialExecutorTest, StepsRunInQueueOrderOnTheExecutorThreadAndGiveBackTheirResults) {
    auto executor = SerialExecutor::onOwnThread("test-actor");
    std::vector<int> order;
    std::vector<QCoro::Task<int>> tasks;
    for (int i = 0; i < 50; ++i) {
        // All 50 steps are queued before any is waited for, so the order comes from the queue. The
        // vector needs no lock: only steps write to it, and it is read after the last task has
        // finished.
        tasks.push_back(executor->run([&order, &executor, i] {
            EXPECT_TRUE(executor->isCurrent());
            order.push_back(i);
            return i * 2;
        }));
    }
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(test::runTask(std::move(tasks[static_cast<size_t>(i)])), i * 2);
    }
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(order, expected);
}

TEST(SerialExecutorTest, StepsQueuedFromManyThreadsNeverOverlap) {
    auto executor = SerialExecutor::onOwnThread("test-actor");
    std::atomic<int> inside = 0;
    std::atomic<int> overlaps = 0;
    int counter = 0; // touched only inside steps
    std::vector<std::unique_ptr<QThread>> callers;
    for (int t = 0; t < 4; ++t) {
        callers.emplace_back(QThread::create([&] {
            for (int i = 0; i < 100; ++i) {
                test::runTask(executor->run([&] {
                    // fetch_add gives the value from before, so anything but 0 means another step
                    // is still inside.
                    if (inside.fetch_add(1) != 0) {
                        ++overlaps;
                    }
                    ++counter;
                    inside.fetch_sub(1);
                }));
            }
        }));
        callers.back()->start();
    }
    for (auto& caller : callers) {
        caller->wait();
    }
    EXPECT_EQ(overlaps.load(), 0);
    // The counter is read in a step as well, under the same ordering as the writes: 4 threads
    // times 100 steps is 400.
    EXPECT_EQ(test::runTask(executor->run([&] { return counter; })), 400);
}

TEST(SerialExecutorTest, AStepsExceptionReachesItsCallerAndLaterStepsStillRun) {
    SerialExecutor executor; // the test's own thread
    auto failing = executor.run([]() -> int { throw std::runtime_error("step failed"); });
    // Queued before the failing step has been waited for, so it shows that the exception does not
    // stop the queue.
    auto next = executor.run([] { return QString("next"); });
    EXPECT_THROW(test::runTask(std::move(failing)), std::runtime_error);
    EXPECT_EQ(test::runTask(std::move(next)), "next");
}

TEST(SerialExecutorTest, AStepOnTheCallersOwnThreadRunsOnALaterTurnOfTheLoop) {
    SerialExecutor executor;
    bool ran = false;
    auto task = executor.run([&] { ran = true; });
    EXPECT_FALSE(ran);
    test::runTask(std::move(task));
    EXPECT_TRUE(ran);
}

// Each executor's context goes with its thread, also when the executor goes before its thread got to
// run anything; the sanitizer build reports any that is left behind.
TEST(SerialExecutorTest, AnExecutorOnItsOwnThreadLeavesNothingBehindWhenItGoes) {
    for (int round = 0; round < 100; ++round) {
        auto executor = SerialExecutor::onOwnThread("short-lived");
        // Odd rounds finish a step before the executor goes; even rounds drop it at once, possibly
        // before its thread has started working.
        if (round % 2 == 1) {
            EXPECT_EQ(test::runTask(executor->run([round] { return round; })), round);
        }
        executor.reset();
    }
}

} // namespace
} // namespace vorlenk
