#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <utility>
#include <variant>

namespace vorlenk {

namespace detail {

// What one bounded step and its one waiter share: the step's outcome once it ended, and the waiter while it
// waits. The waiter is resumed once, by the step's end or by the deadline, whichever comes first, from the
// event loop of the thread both run on.
template <class T> struct StepRace {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Value> value;
    std::exception_ptr error;
    bool ended = false;
    std::coroutine_handle<> waiter;
    // Calls queued to it are dropped with the race.
    QObject context;
    QTimer deadline;

    void resumeWaiter() {
        deadline.stop();
        if (std::coroutine_handle<> handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

// Runs the step to its end, whoever still waits for it.
template <class T> QCoro::Task<> runStep(std::shared_ptr<StepRace<T>> race, QCoro::Task<T> step) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(step);
            race->value.emplace();
        } else {
            race->value = co_await std::move(step);
        }
    } catch (...) {
        race->error = std::current_exception();
    }
    race->ended = true;
    StepRace<T>* shared = race.get();
    QMetaObject::invokeMethod(
        &race->context, [shared] { shared->resumeWaiter(); }, Qt::QueuedConnection);
}

template <class T> struct StepDeadlineWait {
    std::shared_ptr<StepRace<T>> race;
    std::chrono::milliseconds limit;

    bool await_ready() const noexcept { return race->ended; }
    void await_suspend(std::coroutine_handle<> waiter) {
        race->waiter = waiter;
        StepRace<T>* shared = race.get();
        race->deadline.setSingleShot(true);
        QObject::connect(&race->deadline, &QTimer::timeout, &race->context,
                         [shared] { shared->resumeWaiter(); });
        race->deadline.start(limit);
    }
    void await_resume() const noexcept {}
};

} // namespace detail

// What withinDeadline gives for a step of T: its value (std::monostate for a step without one), or none
// when the step had not ended. A struct, not a bare optional: the task library would take a failure for
// a value of a type that a pointer to an exception converts to.
template <class T> struct StepAnswer { std::optional<typename detail::StepRace<T>::Value> value; };

// Awaits the step for at most `limit`: its result when it ended by then (its failure thrown as its own),
// none when it had not. A step that has not ended is not stopped: it runs on to its end unwatched, and
// what it gives then is dropped. For a step of another party that may never answer (the keyring waiting
// on a prompt nobody sees), so that its caller ends all the same. The step and the caller run on one
// thread with an event loop.
template <class T>
QCoro::Task<StepAnswer<T>> withinDeadline(QCoro::Task<T> step, std::chrono::milliseconds limit) {
    auto race = std::make_shared<detail::StepRace<T>>();
    detail::runStep(race, std::move(step)); // runs on its own; the race outlives this wait
    // Built before the await: a braced list inside an await expression trips the compiler.
    detail::StepDeadlineWait<T> wait{race, limit};
    co_await wait;
    StepAnswer<T> answer;
    if (!race->ended)
        co_return answer;
    if (race->error)
        std::rethrow_exception(race->error);
    answer.value = std::move(race->value);
    co_return answer;
}

} // namespace vorlenk
