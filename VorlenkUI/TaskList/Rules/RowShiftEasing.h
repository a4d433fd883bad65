#pragma once

namespace vorlenk {

// When a task row that changed place during a drag slides from its old place instead of jumping: only
// while rows are in motion (lifted, landing or just dropped), with motion allowed, and for a move of more
// than half a point and less than three row heights plus 60 points (a longer jump is a page change).
struct RowShiftEasing {
    static constexpr double minimumShift = 0.5;
    static constexpr double rowsReach = 3;
    static constexpr double extraReach = 60;
    static constexpr int durationMs = 220;

    static bool eases(double dy, double rowHeight, bool rowsInMotion, bool reduceMotion) {
        const double size = dy < 0 ? -dy : dy;
        return rowsInMotion && !reduceMotion && size > minimumShift &&
               size < rowsReach * rowHeight + extraReach;
    }
};

} // namespace vorlenk
