/*
 * Fits an icon's 24-unit path into a frame, then turns its stroke into an outline to fill.
 */
#include "VorlenkUI/Design/Icons/LucideShape.h"

#include "VorlenkUI/Design/Icons/LucideIcons.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace vorlenk {

namespace {
double scaleOf(const QRectF& frame) {
    return std::min(frame.width(), frame.height()) / 24;
}
} // namespace

QPainterPath LucideShape::outline(LucideIcon icon, const QRectF& frame) {
    const double s = scaleOf(frame);
    const QPointF centre = frame.center();
    QTransform fit;
    // Points are scaled first and moved second, so the box's centre, 12 * s after scaling, lands
    // on the frame's centre.
    fit.translate(centre.x() - 12 * s, centre.y() - 12 * s);
    fit.scale(s, s);
    return fit.map(LucideIcons::path(icon));
}

QPainterPath LucideShape::path(LucideIcon icon, double strokeWidth, const QRectF& frame) {
    QPainterPathStroker stroker;
    // The path is already scaled when it is stroked, so the width needs the same factor.
    stroker.setWidth(scaleOf(frame) * strokeWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setMiterLimit(10);
    return stroker.createStroke(outline(icon, frame));
}

} // namespace vorlenk
