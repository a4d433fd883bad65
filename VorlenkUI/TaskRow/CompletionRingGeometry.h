#pragma once

#include "VorlenkCore/Gtd/Ring/RingBadge.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace vorlenk {

// Every measure of a completion ring of one diameter. The ring is drawn on a 24-unit grid, so each
// length scales with unit() = size ÷ 24; only the 2-point inset of the done disc is fixed. Coordinates
// are in the ring's own size × size square; the flag wedge and the badge reach beyond it.
struct CompletionRingGeometry {
    double size = 20;

    // The diameter a task row draws its ring at: 18 compact, 20 normal.
    static double defaultDiameter(RowDensity density) { return density == RowDensity::compact ? 18 : 20; }

    double unit() const { return size / 24; }
    // Thicker from 24 points on.
    double trackFactor() const { return size < 24 ? 2.5 : 3.0; }
    double trackWidth() const { return trackFactor() * unit(); }
    // The Someday track's dash, on then off.
    double dashOn() const { return 4 * unit(); }
    double dashOff() const { return 2 * unit(); }
    double arcWidth() const { return 2 * unit(); }
    // Half the arc width, a 1.5-unit gap and the track width.
    double arcInset() const { return unit() + 1.5 * unit() + trackWidth(); }
    double checkmarkPointSize() const { return 0.5 * size; }

    // The circle the track's centre line follows, so the stroke lies wholly inside the square.
    QRectF trackCircle() const;
    QRectF arcCircle() const;
    QRectF doneDisc() const;
    // 13 units square at the top-trailing corner, moved one unit right and up.
    QRectF flagFrame() const;
    // 18 units square at the bottom-trailing corner, moved 8 units right and 4 down; the notch is the
    // circle inscribed in it.
    QRectF badgeFrame() const;
    // The badge icon's square, centred in the badge frame: star and user 14 units, timer 13.
    QRectF badgeGlyph(RingBadge badge) const;

    // The progress arc from twelve o'clock clockwise over `fraction` of the turn; empty at 0 or less.
    QPainterPath progressArc(double fraction) const;
    // A corner wedge whose inner edge bows towards the corner.
    static QPainterPath flagWedge(const QRectF& frame);
    // The area left drawn when a badge cuts its notch: everything around the ring minus the notch circle.
    QPainterPath notchMask() const;

    // Whether a click at `point` reaches the ring: a ring larger than the row density's own diameter
    // takes its whole square, others only their circle.
    bool hits(const QPointF& point, RowDensity density) const;
};

} // namespace vorlenk
