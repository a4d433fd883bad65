/*
 * Checks that timing a piece of work does not change its outcome, for plain calls and for
 * coroutines. The body's value, reference or exception has to come out of the wrapper as it went
 * in, while one interval under the given name lands in a recorder shared by the whole process.
 * Because that recorder outlives a single test, the fixture empties it around each one.
 */
#include "VorlenkCore/Database/Perf.h"

#include "support/RunTask.h"

#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <qcoro/qcorotimer.h>
#include <stdexcept>

namespace vorlenk {
namespace {

class PerfTest : public ::testing::Test {
protected:
    // Clearing on both sides keeps intervals from earlier code out of the counts here and leaves
    // none for later tests.
    void SetUp() override { IntervalRecorder::shared().clear(); }
    void TearDown() override { IntervalRecorder::shared().clear(); }
};

TEST_F(PerfTest, ReturnsTheBodysValueAndRecordsOneInterval) {
    // A unique_ptr can only be moved, so this would not compile if the wrapper copied the result.
    auto owned = Perf::interval(QLatin1StringView("test.value"), [] { return std::make_unique<int>(42); });
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(*owned, 42);
    EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("test.value")).size(), 1u);
}

TEST_F(PerfTest, PassesReferencesThroughUnchanged) {
    int target = 1;
    // The explicit return type matters: without it the lambda would return a copy of target, and
    // the int& could not bind to that temporary.
    int& same = Perf::interval(QLatin1StringView("test.ref"), [&]() -> int& { return target; });
    same = 7;
    EXPECT_EQ(target, 7);
}

TEST_F(PerfTest, EndsTheIntervalWhenTheBodyThrowsAndRethrowsItsError) {
    bool ran = false;
    try {
        Perf::interval(QLatin1StringView("test.throw"), [&] {
            ran = true;
            throw std::invalid_argument("body failed");
        });
        // Reached only if the wrapper swallowed the exception.
        FAIL() << "the body's error should pass through";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "body failed");
    }
    EXPECT_TRUE(ran);
    EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("test.throw")).size(), 1u);
}

TEST_F(PerfTest, RunsAVoidBodyOnce) {
    int runs = 0;
    Perf::interval(QLatin1StringView("test.void"), [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("test.void")).size(), 1u);
}

TEST_F(PerfTest, AsyncIntervalSpansTheAwaitedBodyAndPassesItsValueThrough) {
    using namespace std::chrono_literals;
    auto task =
        Perf::asyncInterval(QLatin1StringView("test.async"), []() -> QCoro::Task<std::unique_ptr<int>> {
            co_await QCoro::sleepFor(20ms);
            co_return std::make_unique<int>(42);
        });
    // Nothing has ended before the body's suspension is over.
    EXPECT_TRUE(IntervalRecorder::shared().intervalsNamed(QStringLiteral("test.async")).empty());
    const auto value = test::runTask(std::move(task));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, 42);
    const auto intervals = IntervalRecorder::shared().intervalsNamed(QStringLiteral("test.async"));
    ASSERT_EQ(intervals.size(), 1u);
    // Only a lower bound, since a timer may fire late. An interval closed at the first suspension
    // would be far shorter than 20ms.
    EXPECT_GE(intervals.front().duration, 20ms);
}

TEST_F(PerfTest, AsyncIntervalEndsWhenTheBodyThrowsAndRethrowsItsError) {
    using namespace std::chrono_literals;
    QThread* resumedOn = nullptr;
    // Catches inside the coroutine to note the thread on which the awaiting code resumes, then
    // rethrows so that the error also reaches runTask. The lambda is a named local because a
    // coroutine reads its captures from the closure object, which must outlive it.
    auto outer = [&]() -> QCoro::Task<> {
        try {
            co_await Perf::asyncInterval(QLatin1StringView("test.asyncThrow"), []() -> QCoro::Task<> {
                co_await QCoro::sleepFor(1ms);
                throw std::invalid_argument("body failed");
            });
        } catch (const std::invalid_argument&) {
            resumedOn = QThread::currentThread();
            throw;
        }
    };
    try {
        test::runTask(outer());
        FAIL() << "the body's error should pass through";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "body failed");
    }
    // Still null if the inner catch never ran, so this proves both that the error reached the
    // awaiting coroutine and that it did so on the test's own thread.
    EXPECT_EQ(resumedOn, QThread::currentThread());
    EXPECT_EQ(IntervalRecorder::shared().intervalsNamed(QStringLiteral("test.asyncThrow")).size(), 1u);
}

} // namespace
} // namespace vorlenk
