#include "Platform/Concurrency/Debounce.h"

#include <QCoreApplication>

namespace vorlenk {

Debounce::Debounce() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Moved out first: the action may schedule the next one, and whoever it leaves waiting waits
        // for that one.
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        std::vector<std::coroutine_handle<>> waiting = std::exchange(waiters_, {});
        if (action)
            action();
        resumeLater(std::move(waiting));
    });
}

Debounce::~Debounce() {
    resumeLater(std::exchange(waiters_, {}));
}

void Debounce::schedule(std::chrono::milliseconds delay, std::function<void()> action) {
    // The action waiting until now is dropped: it has ended for whoever waits on it.
    if (isPending())
        resumeLater(std::exchange(waiters_, {}));
    action_ = std::move(action);
    timer_.start(delay);
}

void Debounce::cancel() {
    const bool wasPending = isPending();
    timer_.stop();
    action_ = nullptr;
    if (wasPending)
        resumeLater(std::exchange(waiters_, {}));
}

QCoro::Task<> Debounce::settled() {
    co_await Settled{this};
}

void Debounce::resumeLater(std::vector<std::coroutine_handle<>> waiters) {
    for (std::coroutine_handle<> waiter : waiters)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
}

} // namespace vorlenk
