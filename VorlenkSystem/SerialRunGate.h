#pragma once

#include "VorlenkSystem/SerialRunSignal.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QCoroTask>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vorlenk {

// Runs one kind of background job that several triggers ask for, one run at a time. While a run
// executes, the first further request creates one waiting run and every request until that run begins
// shares it (and its result); its own job is dropped. A one-time launch opens the gate after a delay and
// runs the launch job; until then the owner ignores its triggers. Runs begin on the main thread's event
// loop. A job's exception reaches every request its run served. An owner going away stops the gate and
// lets its runs finish first, so no run (and no request awaiting one) is left suspended; a run still
// going when the gate is released anyway keeps going, and the gate then no longer clears its waiting run
// or opens. Main thread only.
template <class T> class SerialRunGate {
public:
    // A job gets the stop token of the request that created its run.
    using Job = std::function<QCoro::Task<T>(std::stop_token)>;
    using LaunchJob = std::function<void()>;

    SerialRunGate() = default;
    SerialRunGate(const SerialRunGate&) = delete;
    SerialRunGate& operator=(const SerialRunGate&) = delete;

    bool isOpen() const { return isOpen_; }

    // The result of the run that served this request. Stopping the request that created a run asks that
    // run's job to stop; stopping a request that joined a waiting run does not reach the run.
    QCoro::Task<T> run(Job job, std::stop_token stop = {}) {
        // A request resumes on a later turn than its run's end; settle() waits for it as well.
        const Pending pending{requests_};
        if (const std::shared_ptr<Run> joined = waiting_) {
            if (!joined->isDone())
                co_await qCoro(joined->signal.get(), &SerialRunSignal::finished);
            co_return joined->outcome();
        }
        const std::shared_ptr<Run> previous = tail_;
        auto created = std::make_shared<Run>();
        created->job = std::move(job);
        if (stopped_)
            created->stop.request_stop();
        std::erase_if(unfinished_, [](const std::shared_ptr<Run>& r) { return r->isDone(); });
        unfinished_.push_back(created);
        tail_ = created;
        if (previous)
            waiting_ = created;
        begin(created, previous);
        const std::stop_callback cancel(stop, [created] { created->stop.request_stop(); });
        if (!created->isDone())
            co_await qCoro(created->signal.get(), &SerialRunSignal::finished);
        co_return created->outcome();
    }

    // Opens the gate after the delay and then runs the launch job; only the first call does anything.
    void launch(std::chrono::milliseconds delay, LaunchJob job) {
        if (isOpen_ || launched_)
            return;
        launched_ = true;
        QTimer::singleShot(delay, &context_, [this, job = std::move(job)] {
            if (stopped_)
                return;
            isOpen_ = true;
            if (job)
                job();
        });
    }

    // For the owner's teardown: asks every run that has not finished to stop, and every later run at
    // once; a launch still waiting never opens the gate.
    void stop() {
        stopped_ = true;
        isOpen_ = false;
        for (const std::shared_ptr<Run>& run : unfinished_)
            if (!run->isDone())
                run->stop.request_stop();
    }

    // For the owner's teardown, after stop(): turns the main thread's event loop until every run has
    // finished and every request has had its result, so the jobs' steps and whoever awaits a run come to
    // their end while the owner exists.
    void settle() {
        const auto busy = [this] {
            return *requests_ > 0 ||
                   std::any_of(unfinished_.begin(), unfinished_.end(),
                               [](const std::shared_ptr<Run>& run) { return !run->isDone(); });
        };
        if (!QCoreApplication::instance())
            return;
        while (busy())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents |
                                            QEventLoop::ExcludeUserInputEvents);
        unfinished_.clear();
    }

private:
    struct Run {
        Job job;
        std::stop_source stop;
        std::optional<T> result;
        std::exception_ptr error;
        std::unique_ptr<SerialRunSignal> signal = std::make_unique<SerialRunSignal>();

        bool isDone() const { return result || error; }
        T outcome() const {
            if (error)
                std::rethrow_exception(error);
            return *result;
        }
    };

    // Counts a request while its coroutine lives; the count outlives the gate.
    struct Pending {
        explicit Pending(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
        ~Pending() { --*count; }
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
        std::shared_ptr<int> count;
    };

    // The run begins on a later turn of the event loop, so requests made before then can join it.
    void begin(const std::shared_ptr<Run>& run, const std::shared_ptr<Run>& previous) {
        const std::weak_ptr<bool> gate = alive_;
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [self = this, gate, run, previous] { execute(self, gate, run, previous); });
    }

    // `self` is touched only while `gate` says the gate still exists.
    static QCoro::Task<> execute(SerialRunGate* self, std::weak_ptr<bool> gate, std::shared_ptr<Run> run,
                                 std::shared_ptr<Run> previous) {
        if (previous && !previous->isDone())
            co_await qCoro(previous->signal.get(), &SerialRunSignal::finished);
        if (gate.lock())
            self->waiting_.reset();
        try {
            T value = co_await run->job(run->stop.get_token());
            run->result = std::move(value);
        } catch (...) {
            run->error = std::current_exception();
        }
        emit run->signal->finished();
    }

    std::shared_ptr<Run> tail_;
    std::shared_ptr<Run> waiting_;
    // Every run not known to have finished, for stop() and settle().
    std::vector<std::shared_ptr<Run>> unfinished_;
    // The requests whose coroutines have not ended.
    std::shared_ptr<int> requests_ = std::make_shared<int>(0);
    bool launched_ = false;
    bool isOpen_ = false;
    bool stopped_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Owns the launch timer, so a released gate never opens.
    QObject context_;
};

} // namespace vorlenk
