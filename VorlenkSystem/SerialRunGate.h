#pragma once

#include "VorlenkSystem/SerialRunSignal.h"

#include <QCoreApplication>
#include <QCoroSignal>
#include <QCoroTask>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace vorlenk {

// Runs one kind of background job that several triggers ask for, one run at a time. While a run
// executes, the first further request creates one waiting run and every request until that run begins
// shares it (and its result); its own job is dropped. A one-time launch opens the gate after a delay and
// runs the launch job; until then the owner ignores its triggers. Runs begin on the main thread's event
// loop and keep going when the gate is released, which then no longer clears its waiting run or opens.
// Main thread only.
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
        if (const std::shared_ptr<Run> joined = waiting_) {
            if (!joined->result)
                co_await qCoro(joined->signal.get(), &SerialRunSignal::finished);
            co_return *joined->result;
        }
        const std::shared_ptr<Run> previous = tail_;
        auto created = std::make_shared<Run>();
        created->job = std::move(job);
        tail_ = created;
        if (previous)
            waiting_ = created;
        begin(created, previous);
        const std::stop_callback cancel(stop, [created] { created->stop.request_stop(); });
        if (!created->result)
            co_await qCoro(created->signal.get(), &SerialRunSignal::finished);
        co_return *created->result;
    }

    // Opens the gate after the delay and then runs the launch job; only the first call does anything.
    void launch(std::chrono::milliseconds delay, LaunchJob job) {
        if (isOpen_ || launched_)
            return;
        launched_ = true;
        QTimer::singleShot(delay, &context_, [this, job = std::move(job)] {
            isOpen_ = true;
            if (job)
                job();
        });
    }

private:
    struct Run {
        Job job;
        std::stop_source stop;
        std::optional<T> result;
        std::unique_ptr<SerialRunSignal> signal = std::make_unique<SerialRunSignal>();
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
        if (previous && !previous->result)
            co_await qCoro(previous->signal.get(), &SerialRunSignal::finished);
        if (gate.lock())
            self->waiting_.reset();
        T value = co_await run->job(run->stop.get_token());
        run->result = std::move(value);
        emit run->signal->finished();
    }

    std::shared_ptr<Run> tail_;
    std::shared_ptr<Run> waiting_;
    bool launched_ = false;
    bool isOpen_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Owns the launch timer, so a released gate never opens.
    QObject context_;
};

} // namespace vorlenk
