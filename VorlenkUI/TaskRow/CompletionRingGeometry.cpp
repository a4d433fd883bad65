/*
 * Computes the rectangles, paths and hit test of a ring from its diameter alone. The frames come
 * first: the glyph is centred on the badge frame, the notch is cut from that same frame, and the
 * arc follows its own inset circle. Nothing is stored, so a changed size shows in the next call.
 */
#include "VorlenkUI/TaskRow/CompletionRingGeometry.h"

#include <cmath>

namespace vorlenk {

QRectF CompletionRingGeometry::trackCircle() const {
    const double half = trackWidth() / 2;
    return QRectF(0, 0, size, size).adjusted(half, half, -half, -half);
}

// At size 24 the inset is 1 + 1.5 + 3 = 5.5, giving a circle 13 across. The arc's outer edge then
// lies at 4.5, clear of the track's inner edge at 3.
QRectF CompletionRingGeometry::arcCircle() const {
    const double inset = arcInset();
    return QRectF(0, 0, size, size).adjusted(inset, inset, -inset, -inset);
}

QRectF CompletionRingGeometry::doneDisc() const {
    return QRectF(0, 0, size, size).adjusted(2, 2, -2, -2);
}

QRectF CompletionRingGeometry::flagFrame() const {
    const double side = 13 * unit();
    return QRectF(size - side + unit(), -unit(), side, side);
}

// At size 24 the frame runs from (14, 10) to (32, 28), so its centre is (23, 19).
QRectF CompletionRingGeometry::badgeFrame() const {
    const double side = 18 * unit();
    return QRectF(size - side + 8 * unit(), size - side + 4 * unit(), side, side);
}

QRectF CompletionRingGeometry::badgeGlyph(RingBadge badge) const {
    const double side = (badge == RingBadge::waiting ? 13 : 14) * unit();
    const QPointF centre = badgeFrame().center();
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

QPainterPath CompletionRingGeometry::progressArc(double fraction) const {
    QPainterPath path;
    const double clamped = std::min(fraction, 1.0);
    if (clamped <= 0)
        return path;
    const QRectF circle = arcCircle();
    // Qt counts angles counter-clockwise from three o'clock: start at 90° and sweep negatively.
    path.arcMoveTo(circle, 90);
    // A fraction of 0.25 sweeps -90° and ends at three o'clock. Without the move before it, arcTo
    // would draw a line from the origin to the arc's start.
    path.arcTo(circle, 90, -360 * clamped);
    return path;
}

QPainterPath CompletionRingGeometry::flagWedge(const QRectF& frame) {
    const double w = frame.width();
    const double h = frame.height();
    const QPointF origin = frame.topLeft();
    QPainterPath path;
    path.moveTo(origin + QPointF(w / 13, 0));
    path.lineTo(origin + QPointF(w, 0));
    path.lineTo(origin + QPointF(w, 12 * h / 13));
    path.quadTo(origin + QPointF(11 * w / 13, 2 * h / 13), origin + QPointF(w / 13, 0));
    path.closeSubpath();
    return path;
}

QPainterPath CompletionRingGeometry::notchMask() const {
    QPainterPath path;
    // Points in the ellipse lie in two shapes, an even count, and so fall outside the path.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(QRectF(-size, -size, 3 * size, 3 * size));
    path.addEllipse(badgeFrame());
    return path;
}

// A 20-point ring takes its whole square under compact density, whose diameter is 18, but only its
// circle under normal density, where the corner point (1, 1) misses.
bool CompletionRingGeometry::hits(const QPointF& point, RowDensity density) const {
    if (size > defaultDiameter(density))
        return QRectF(0, 0, size, size).contains(point);
    const double radius = size / 2;
    return std::hypot(point.x() - radius, point.y() - radius) <= radius;
}

} // namespace vorlenk
