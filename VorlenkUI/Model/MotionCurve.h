#pragma once

namespace vorlenk {

// A cubic Bézier timing curve from (0, 0) to (1, 1) with control points (x1, y1) and (x2, y2).
struct MotionCurve {
    double x1 = 0;
    double y1 = 0;
    double x2 = 1;
    double y2 = 1;

    static MotionCurve linear() { return {0, 0, 1, 1}; }
    static MotionCurve easeOut() { return {0, 0, 0.58, 1}; }

    // The curve's y for an x clamped to 0…1, by 24 bisection steps on the curve parameter.
    double value(double x) const;

    bool operator==(const MotionCurve&) const = default;
};

} // namespace vorlenk
