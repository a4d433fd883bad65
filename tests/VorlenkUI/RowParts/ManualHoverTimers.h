#pragma once

#include "VorlenkUI/RowParts/HoverTimer.h"

#include <vector>

namespace vorlenk::test {

// Hover delays that run only when the test says their time has come; nothing waits on a clock.
class ManualHoverTimers {
public:
    struct Pending : HoverTimer::Handle {
        std::chrono::milliseconds delay{};
        std::function<void()> action;
        bool cancelled = false;
        bool fired = false;
        void cancel() override { cancelled = true; }
    };

    HoverTimer::Start start() {
        return [this](std::chrono::milliseconds delay, std::function<void()> action) {
            auto pending = std::make_shared<Pending>();
            pending->delay = delay;
            pending->action = std::move(action);
            timers.push_back(pending);
            return pending;
        };
    }
    // Runs every delay of that length whose time has come and that was not run yet, cancelled ones
    // included: their action must then do nothing.
    void elapse(std::chrono::milliseconds delay) {
        const std::vector<std::shared_ptr<Pending>> due = timers;
        for (const auto& timer : due)
            if (timer->delay == delay && !timer->fired) {
                timer->fired = true;
                timer->action();
            }
    }
    qsizetype running() const {
        qsizetype count = 0;
        for (const auto& timer : timers)
            count += !timer->cancelled && !timer->fired;
        return count;
    }

    std::vector<std::shared_ptr<Pending>> timers;
};

} // namespace vorlenk::test
