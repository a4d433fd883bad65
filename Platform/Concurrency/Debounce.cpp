#include "Platform/Concurrency/Debounce.h"

namespace vorlenk {

Debounce::Debounce() {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Moved out first: the action may schedule the next one.
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        if (action)
            action();
    });
}

void Debounce::schedule(std::chrono::milliseconds delay, std::function<void()> action) {
    action_ = std::move(action);
    timer_.start(delay);
}

void Debounce::cancel() {
    timer_.stop();
    action_ = nullptr;
}

} // namespace vorlenk
