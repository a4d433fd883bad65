/*
 * Drives SerialRunGate with overlapping requests and checks which job serves each one, in what
 * order the jobs run, and how stopping, the launch delay and teardown affect them. A test makes a
 * request with ask(), waits until the expected "start" is recorded, then sets a flag in released
 * or requests a stop to let the job end. Jobs wait on timers, so they advance only while the event
 * loop turns. Each job returns its own number, so a request's result names the job that served it.
 */
#include "VorlenkSystem/SerialRunGate.h"

#include "support/EventLoop.h"
#include "support/Eventually.h"

#include <QCoroTimer>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Jobs that record when they start and finish and end only when the test releases them, so the order of
// runs is decided by the test, not by timing.
class SerialRunGateTest : public ::testing::Test {
public:
    SerialRunGate<int> gate;
    std::vector<QString> events;
    // A number not yet in the map reads as false, so a job waits by default. A flag may also be
    // set before the request, and that job then ends without waiting.
    std::map<int, bool> released;
    std::map<int, bool> sawStop;

    SerialRunGate<int>::Job job(int number) {
        // The captures live in the closure, not in the coroutine's frame, so the Job has to
        // outlive the run it started.
        return [this, number](std::stop_token stop) -> QCoro::Task<int> {
            events.push_back(QStringLiteral("start %1").arg(number));
            // A stop ends the loop just as a release does, so a stopped job still returns its
            // number instead of throwing.
            while (!released[number] && !stop.stop_requested()) {
                QTimer tick;
                tick.setSingleShot(true);
                tick.start(1);
                co_await tick;
            }
            sawStop[number] = stop.stop_requested();
            events.push_back(QStringLiteral("end %1").arg(number));
            co_return number;
        };
    }

    // Starts a request and keeps its result when it arrives.
    struct Request {
        std::optional<int> result;
        std::stop_source stop;
    };
    // The parameters are taken by value: the coroutine outlives the call in ask(), and its frame
    // has to own them.
    QCoro::Task<> request(std::shared_ptr<Request> request, SerialRunGate<int>::Job job) {
        const int value = co_await gate.run(std::move(job), request->stop.get_token());
        request->result = value;
    }
    std::shared_ptr<Request> ask(int number) {
        auto made = std::make_shared<Request>();
        // The returned task is dropped on purpose. A QCoro task starts at once and runs to its end
        // without its handle.
        request(made, this->job(number));
        return made;
    }
};

TEST_F(SerialRunGateTest, RequestsWhileARunExecutesShareOneWaitingRun) {
    const auto first = ask(1);
    ASSERT_TRUE(waitUntil([&] { return events == std::vector<QString>{"start 1"}; }));
    const auto second = ask(2);
    const auto third = ask(3);
    const auto fourth = ask(4);
    ASSERT_TRUE(postedEventsRun());
    EXPECT_EQ(events, (std::vector<QString>{"start 1"}));
    // Jobs 3 and 4 stay unreleased: had either been given a run of its own, its request would
    // never get a result.
    released[1] = released[2] = true;
    ASSERT_TRUE(waitUntil([&] { return fourth->result.has_value(); }));
    EXPECT_EQ(events, (std::vector<QString>{"start 1", "end 1", "start 2", "end 2"}));
    EXPECT_EQ(first->result, 1);
    EXPECT_EQ(second->result, 2);
    EXPECT_EQ(third->result, 2);
    EXPECT_EQ(fourth->result, 2);
}

TEST_F(SerialRunGateTest, TheFirstRunsStartClearsAWaitingMarkSetBeforeIt) {
    // Two requests before the first run begins and a third after it began make three runs in turn.
    const auto first = ask(1);
    const auto second = ask(2);
    ASSERT_TRUE(waitUntil([&] { return events == std::vector<QString>{"start 1"}; }));
    const auto third = ask(3);
    released[1] = released[2] = released[3] = true;
    ASSERT_TRUE(waitUntil([&] { return first->result && second->result && third->result; }));
    EXPECT_EQ(events, (std::vector<QString>{"start 1", "end 1", "start 2", "end 2", "start 3", "end 3"}));
    // A result of 2 would mean the third request had joined the run made before the first one
    // began.
    EXPECT_EQ(third->result, 3);
}

TEST_F(SerialRunGateTest, ARequestAfterEveryRunFinishedStartsANewRun) {
    released[1] = released[2] = true;
    const auto first = ask(1);
    ASSERT_TRUE(waitUntil([&] { return first->result.has_value(); }));
    const auto second = ask(2);
    ASSERT_TRUE(waitUntil([&] { return second->result.has_value(); }));
    EXPECT_EQ(second->result, 2);
}

TEST_F(SerialRunGateTest, StoppingTheCreatorStopsTheRunButAJoinerDoesNot) {
    const auto first = ask(1);
    ASSERT_TRUE(waitUntil([&] { return events == std::vector<QString>{"start 1"}; }));
    const auto second = ask(2);
    const auto joiner = ask(3);
    joiner->stop.request_stop();
    // Job 1 is never released, so only this stop can end it.
    first->stop.request_stop();
    ASSERT_TRUE(waitUntil([&] { return first->result.has_value(); }));
    EXPECT_TRUE(sawStop[1]);
    ASSERT_TRUE(postedEventsRun());
    // Run 2 is still waiting for its release, so the joiner's stop ended neither the run nor the
    // joiner's wait.
    EXPECT_FALSE(joiner->result.has_value());
    released[2] = true;
    ASSERT_TRUE(waitUntil([&] { return joiner->result.has_value(); }));
    EXPECT_FALSE(sawStop[2]);
    EXPECT_EQ(joiner->result, 2);
}

TEST_F(SerialRunGateTest, TheLaunchOpensTheGateOnceAfterItsDelay) {
    int launches = 0;
    EXPECT_FALSE(gate.isOpen());
    gate.launch(std::chrono::milliseconds(30), [&] { ++launches; });
    // Were this shorter launch accepted, launches would reach 10 or 11 instead of 1.
    gate.launch(std::chrono::milliseconds(0), [&] { launches += 10; });
    EXPECT_FALSE(gate.isOpen());
    ASSERT_TRUE(waitUntil([&] { return gate.isOpen(); }));
    EXPECT_EQ(launches, 1);
    gate.launch(std::chrono::milliseconds(0), [&] { launches += 100; });
    settle(50);
    EXPECT_EQ(launches, 1);
}

// The owner's teardown: every run not finished is asked to stop and ends before settle() returns, so
// nobody awaiting a run is left suspended; a run asked for later stops at once and the launch never opens.
TEST_F(SerialRunGateTest, StoppingTheGateEndsEveryRunBeforeSettleReturns) {
    bool launched = false;
    const auto first = ask(1);
    ASSERT_TRUE(waitUntil([&] { return events == std::vector<QString>{"start 1"}; }));
    const auto second = ask(2);
    const auto joiner = ask(3);
    gate.launch(std::chrono::milliseconds(0), [&] { launched = true; });
    // No job is released here, and run 2 has not begun yet: it still starts, sees the stop and
    // returns 2.
    gate.stop();
    gate.settle();
    EXPECT_EQ(first->result, 1);
    EXPECT_EQ(second->result, 2);
    EXPECT_EQ(joiner->result, 2);
    EXPECT_TRUE(sawStop[1]);
    EXPECT_TRUE(sawStop[2]);
    const auto late = ask(4);
    gate.settle();
    EXPECT_EQ(late->result, 4);
    EXPECT_TRUE(sawStop[4]);
    // Turns the event loop long enough for a launch with no delay to fire if it were still
    // pending.
    settle(30);
    EXPECT_FALSE(launched);
    EXPECT_FALSE(gate.isOpen());
}

// A job that throws ends its run: the exception reaches the request that made it and the one that
// joined it, and the next run still begins.
TEST_F(SerialRunGateTest, AJobsExceptionReachesEveryRequestItServed) {
    struct Outcome {
        std::optional<int> value;
        bool threw = false;
    };
    const auto await = [this](std::shared_ptr<Outcome> out, SerialRunGate<int>::Job job) -> QCoro::Task<> {
        try {
            out->value = co_await gate.run(std::move(job));
        } catch (const std::runtime_error&) {
            out->threw = true;
        }
    };
    const SerialRunGate<int>::Job failing = [](std::stop_token) -> QCoro::Task<int> {
        throw std::runtime_error("broken");
        // Never reached, but it makes the lambda a coroutine, so the exception is kept in the task
        // and rethrown at co_await.
        co_return 0;
    };
    const auto first = ask(1);
    ASSERT_TRUE(waitUntil([&] { return events == std::vector<QString>{"start 1"}; }));
    auto made = std::make_shared<Outcome>();
    auto joined = std::make_shared<Outcome>();
    const QCoro::Task<> making = await(made, failing);
    // Job 9 is never released or started: this request joins the failing run and gets its
    // exception.
    const QCoro::Task<> joining = await(joined, job(9));
    released[1] = true;
    ASSERT_TRUE(waitUntil([&] { return made->threw && joined->threw; }));
    EXPECT_FALSE(made->value || joined->value);
    released[5] = true;
    const auto after = ask(5);
    ASSERT_TRUE(waitUntil([&] { return after->result.has_value(); }));
    EXPECT_EQ(after->result, 5);
}

TEST(SerialRunGateLifetimeTest, AReleasedGateNeverOpens) {
    // Declared outside the gate's scope so that a late callback would still write to a live
    // variable.
    bool launched = false;
    {
        SerialRunGate<int> gate;
        gate.launch(std::chrono::milliseconds(10), [&] { launched = true; });
    }
    settle(60);
    EXPECT_FALSE(launched);
}

} // namespace
} // namespace vorlenk::test
