#pragma once

#include <QTimer>
#include <chrono>
#include <functional>

namespace vorlenk {

// Delays one unit of main-thread work and restarts the delay on every new request, so a burst of
// requests runs the work once, after the burst. An action already running is never interrupted.
class Debounce {
public:
    Debounce();

    // Drops the waiting action, if any, and runs this one after the delay, always on a later turn of the
    // event loop, even for a zero delay.
    void schedule(std::chrono::milliseconds delay, std::function<void()> action);
    // Drops the waiting action; it never runs.
    void cancel();
    // An action is waiting for its delay to pass.
    bool isPending() const { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> action_;
};

} // namespace vorlenk
