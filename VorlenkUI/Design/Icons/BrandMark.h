#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace vorlenk {

// The drawn brand mark: an open ring with a brush-drawn tick breaking out of its opening at the upper
// right, on a 32-unit grid scaled by min(width, height) ÷ 32 about the rectangle's origin. Nothing here
// is shown to accessibility: the screens that show it label themselves.
struct BrandMark {
    // The ring: an arc about (16, 16) of radius 11 from −12.02° round through 6, 9 and 12 o'clock to
    // −68.10°, open at the upper right.
    static QPainterPath ring(const QRectF& rect);
    // The tick: two brush-edged bands and two round joints, filled with the non-zero rule.
    static QPainterPath tick(const QRectF& rect);

    // The square the mark takes in the offered space: side min(width, height), centred.
    static QRectF square(const QRectF& offered);
    // A tenth of the side.
    static double ringWidth(double side) { return side * 3.2 / 32; }
    // The ring stroked in ink, then the tick filled in accent, in the offered space.
    static void paint(QPainter& painter, const QRectF& offered, bool darkAppearance);
};

} // namespace vorlenk
