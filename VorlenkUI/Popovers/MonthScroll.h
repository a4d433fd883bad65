#pragma once

#include <optional>
#include <variant>

namespace vorlenk {

// What scrolling over the month calendar asks of it: one wheel notch is one month; a trackpad gesture
// reports its travel as it goes (negative: towards later months) and, when the fingers lift, the final
// travel with a projection ten times the last delta further (the flick) from which the calendar decides.
struct MonthScroll {
    struct Step {
        int months = 0;
        bool operator==(const Step&) const = default;
    };
    struct Travel {
        double x = 0;
        bool operator==(const Travel&) const = default;
    };
    struct Ended {
        double offset = 0;
        double flick = 0;
        bool operator==(const Ended&) const = default;
    };
    std::variant<Step, Travel, Ended> value;
    bool operator==(const MonthScroll&) const = default;
};

// One scroll event over the calendar, as the window delivers it: deltas with the desktop's sign (moving
// the content left or up is negative), whether they are precise (a trackpad) and the gesture phase.
struct MonthScrollEvent {
    enum class Phase { none, began, changed, ended, cancelled, momentum };
    double dx = 0;
    double dy = 0;
    bool precise = false;
    Phase phase = Phase::none;
};

// One trackpad gesture in progress. Every event over the calendar is claimed by it, whether or not it
// reports anything, so scrolling there never scrolls what lies around the calendar.
struct MonthScrollTracker {
    double travel = 0;
    double lastDelta = 0;
    bool isTracking = false;

    // What the event reports, if anything. The inertial tail after the fingers lift reports nothing;
    // the dominant axis of each event counts (the vertical one on a tie).
    std::optional<MonthScroll> handle(const MonthScrollEvent& event);
};

} // namespace vorlenk
