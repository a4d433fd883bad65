#pragma once

#include <QTimer>
#include <chrono>
#include <coroutine>
#include <functional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace vorlenk {

// Delays one unit of main-thread work and restarts the delay on every new request, so a burst of
// requests runs the work once, after the burst. An action already running is never interrupted.
class Debounce {
public:
    Debounce();
    // Whoever still waits in settled() goes on, on a later turn.
    ~Debounce();
    Debounce(const Debounce&) = delete;
    Debounce& operator=(const Debounce&) = delete;

    // Drops the waiting action, if any, and runs this one after the delay, always on a later turn of the
    // event loop, even for a zero delay.
    void schedule(std::chrono::milliseconds delay, std::function<void()> action);
    // Drops the waiting action; it never runs.
    void cancel();
    // An action is waiting for its delay to pass.
    bool isPending() const { return timer_.isActive(); }
    // Ends once the action waiting now has run or was dropped (by cancel() or a newer schedule()); at
    // once when none waits. Resumes on a later turn of the event loop.
    QCoro::Task<> settled();

private:
    struct Settled {
        Debounce* debounce;
        bool await_ready() const noexcept { return !debounce->isPending(); }
        void await_suspend(std::coroutine_handle<> waiter) { debounce->waiters_.push_back(waiter); }
        void await_resume() const noexcept {}
    };
    // Those who waited for an action that has ended, run or dropped, go on.
    static void resumeLater(std::vector<std::coroutine_handle<>> waiters);

    QTimer timer_;
    std::function<void()> action_;
    std::vector<std::coroutine_handle<>> waiters_;
};

} // namespace vorlenk
