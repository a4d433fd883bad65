#include "Platform/Concurrency/StepDeadline.h"

#include "support/RunTask.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

namespace vorlenk::test {
namespace {

QCoro::Task<int> answerAfter(std::chrono::milliseconds delay, int value) {
    if (delay.count() > 0)
        co_await QCoro::sleepFor(delay);
    co_return value;
}

QCoro::Task<> failAfter(std::chrono::milliseconds delay) {
    if (delay.count() > 0)
        co_await QCoro::sleepFor(delay);
    throw std::runtime_error("refused");
}

// A step that ends in time gives its value or its own failure, at once or later; one that does not
// end in time gives none, and its end afterwards is dropped.
TEST(StepDeadlineTest, AStepGivesItsAnswerWhenItEndsInTimeAndNoneOtherwise) {
    using std::chrono::milliseconds;
    EXPECT_EQ(runTask(withinDeadline(answerAfter(milliseconds(0), 1), std::chrono::hours(1))).value, 1);
    EXPECT_EQ(runTask(withinDeadline(answerAfter(milliseconds(20), 2), std::chrono::hours(1))).value, 2);
    EXPECT_THROW(runTask(withinDeadline(failAfter(milliseconds(0)), std::chrono::hours(1))),
                 std::runtime_error);
    EXPECT_THROW(runTask(withinDeadline(failAfter(milliseconds(20)), std::chrono::hours(1))),
                 std::runtime_error);
    bool answered = false;
    const auto lateAnswer = [&]() -> QCoro::Task<int> {
        co_await QCoro::sleepFor(milliseconds(100));
        answered = true;
        co_return 3;
    };
    EXPECT_EQ(runTask(withinDeadline(lateAnswer(), milliseconds(20))).value, std::nullopt);
    bool failed = false;
    const auto lateFailure = [&]() -> QCoro::Task<> {
        co_await QCoro::sleepFor(milliseconds(100));
        failed = true;
        throw std::runtime_error("refused late");
    };
    EXPECT_FALSE(runTask(withinDeadline(lateFailure(), milliseconds(20))).value.has_value());
    // The late answer and the late failure come with nobody waiting for them.
    EXPECT_TRUE(waitUntil([&] { return answered && failed; }));
}

} // namespace
} // namespace vorlenk::test
