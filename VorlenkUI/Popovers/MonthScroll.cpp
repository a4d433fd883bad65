/*
 * Reduces a stream of scroll events to month steps, running travel or a gesture's end, with the
 * sum and the last delta kept between events.
 */
#include "VorlenkUI/Popovers/MonthScroll.h"

#include <cmath>

namespace vorlenk {

std::optional<MonthScroll> MonthScrollTracker::handle(const MonthScrollEvent& event) {
    using Phase = MonthScrollEvent::Phase;
    if (event.phase == Phase::momentum)
        return std::nullopt;
    const double v = std::abs(event.dx) > std::abs(event.dy) ? event.dx : event.dy;
    if (!event.precise) {
        if (v == 0)
            return std::nullopt;
        return MonthScroll{MonthScroll::Step{v < 0 ? 1 : -1}};
    }
    // Falls through, so the opening event's own delta still counts as travel.
    if (event.phase == Phase::began) {
        travel = 0;
        lastDelta = 0;
        isTracking = true;
    }
    if (event.phase == Phase::ended || event.phase == Phase::cancelled) {
        if (!isTracking)
            return std::nullopt;
        // Deltas of -20 and -30 end as offset -50 and flick -350; the ending event's own delta is
        // not added.
        const MonthScroll ended{MonthScroll::Ended{travel, travel + lastDelta * 10}};
        travel = 0;
        lastDelta = 0;
        isTracking = false;
        return ended;
    }
    if (v == 0 || !isTracking)
        return std::nullopt;
    travel += v;
    lastDelta = v;
    return MonthScroll{MonthScroll::Travel{travel}};
}

} // namespace vorlenk
