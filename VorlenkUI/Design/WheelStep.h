#pragma once

#include <QPoint>
#include <QPointF>

namespace vorlenk {

// How far one wheel event moves a list's content, as the desktop scrolls: a notch (120 eighths of a
// degree) is `scrollLines` lines of `lineHeight` pixels, and a fraction of a notch (a high-resolution
// wheel) is that fraction of it; a trackpad's pixel delta moves the content by those pixels. Positive
// values bring the content's start into view, as the event's deltas do.
struct WheelStep {
    static constexpr int notch = 120;

    static QPointF distance(QPoint angleDelta, QPoint pixelDelta, int scrollLines, double lineHeight);
    // The content position after moving `position` by `step` within [minimum, maximum]: a step toward the
    // start lowers the position.
    static double moved(double position, double step, double minimum, double maximum);
};

} // namespace vorlenk
