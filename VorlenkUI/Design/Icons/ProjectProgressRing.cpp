/*
 * Draws a project's progress in one of two looks: a ring with a pie inside while the project is
 * open, or a solid disc with a check mark cut through it once it is completed. paint centres a
 * square in the frame, takes its colour from fill and its shapes from pie and tick, and brackets
 * its painter changes with save and restore. The completed look does not depend on completion.
 */
#include "VorlenkUI/Design/Icons/ProjectProgressRing.h"

#include <QImage>
#include <QPen>
#include <algorithm>

namespace vorlenk {

QPainterPath ProjectProgressRing::pie(double completion, const QRectF& rect) {
    QPainterPath path;
    const QPointF centre = rect.center();
    const double radius = std::min(rect.width(), rect.height()) / 2;
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (completion >= 1) {
        path.addEllipse(rect);
        return path;
    }
    // Starting at the centre makes arcTo add the straight edge up to 12 o'clock, and closing adds
    // the edge back, so 0.25 gives a quarter wedge from 12 to 3 o'clock.
    path.moveTo(centre);
    // Qt counts degrees counter-clockwise from 3 o'clock: 12 o'clock is 90, clockwise is negative.
    path.arcTo(circle, 90, -completion * 360);
    path.closeSubpath();
    return path;
}

QPainterPath ProjectProgressRing::tick(const QRectF& rect) {
    const double u = rect.width() / 24;
    QPainterPath path;
    path.moveTo(rect.x() + 5 * u, rect.y() + 13 * u);
    path.lineTo(rect.x() + 9 * u, rect.y() + 17 * u);
    path.lineTo(rect.x() + 19 * u, rect.y() + 7 * u);
    return path;
}

QColor ProjectProgressRing::fill(bool onSolidBand, const QColor& foreground, bool darkAppearance) {
    if (onSolidBand)
        return foreground;
    return darkAppearance ? QColor(158, 206, 106) : QColor(26, 127, 55);
}

void ProjectProgressRing::paint(QPainter& painter, const QRectF& frame, const QColor& foreground,
                                bool darkAppearance) const {
    const QRectF square(frame.center().x() - size / 2, frame.center().y() - size / 2, size, size);
    const QColor fillColor = fill(onSolidBand, foreground, darkAppearance);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (isProjectCompleted) {
        // The disc and the cut-out mark are composed on their own layer, so the mark shows the ground.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
        // At size 18 and ratio 2 the layer is 36 × 36 pixels; at least one pixel is kept so that a
        // tiny size still gives an image to paint on.
        QImage layer((square.size() * ratio).toSize().expandedTo({1, 1}),
                     QImage::Format_ARGB32_Premultiplied);
        layer.setDevicePixelRatio(ratio);
        layer.fill(Qt::transparent);
        {
            QPainter group(&layer);
            group.setRenderHint(QPainter::Antialiasing);
            const QRectF local(0, 0, size, size);
            QPainterPath disc;
            disc.addEllipse(local);
            group.fillPath(disc, fillColor);
            // This mode erases by the source's alpha, so the black of the pen never shows.
            group.setCompositionMode(QPainter::CompositionMode_DestinationOut);
            const QRectF markFrame(size * 0.2, size * 0.2, size * 0.6, size * 0.6);
            group.strokePath(tick(markFrame),
                             QPen(Qt::black, 0.125 * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
        painter.drawImage(square, layer);
    } else {
        const double w = lineWidth();
        painter.setPen(QPen(foreground, w));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles its outline, so half its width is taken off to keep the outer edge on
        // the square.
        painter.drawEllipse(square.adjusted(w / 2, w / 2, -w / 2, -w / 2));
        if (completion > 0) {
            // At size 24 the line is 2.5 wide and the inset 4.5, which leaves a gap of 2 between
            // ring and pie.
            const double inset = pieInset();
            painter.fillPath(pie(std::min(completion, 1.0), square.adjusted(inset, inset, -inset, -inset)),
                             fillColor);
        }
    }
    painter.restore();
}

} // namespace vorlenk
