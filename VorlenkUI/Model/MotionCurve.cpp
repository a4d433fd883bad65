#include "VorlenkUI/Model/MotionCurve.h"

#include <algorithm>

namespace vorlenk {

namespace {

double bezier(double t, double p1, double p2) {
    const double u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

} // namespace

double MotionCurve::value(double x) const {
    // A progress that is not a number starts the curve rather than ending it.
    const double target = x > 0 ? std::min(x, 1.0) : 0.0;
    double low = 0;
    double high = 1;
    double t = 0.5;
    for (int step = 0; step < 24; ++step) {
        t = (low + high) / 2;
        if (bezier(t, x1, x2) >= target)
            high = t;
        else
            low = t;
    }
    t = (low + high) / 2;
    return bezier(t, y1, y2);
}

} // namespace vorlenk
