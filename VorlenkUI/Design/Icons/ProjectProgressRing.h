#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace vorlenk {

// A project's progress as a small ring (18 points beside a 16-point sidebar label): an empty ring that
// fills with a pie clockwise from 12 o'clock as tasks are completed, and a solid disc with a check mark
// cut out once the project itself is done. Hidden from accessibility.
struct ProjectProgressRing {
    double completion = 0;
    bool isProjectCompleted = false;
    // On a solid coloured band the ring draws in the foreground ink only.
    bool onSolidBand = false;
    double size = 18;

    // The ring's line: 2.5 × size ÷ 24.
    double lineWidth() const { return 2.5 * size / 24; }
    // The pie sits inside the ring, inset by size ÷ 12 + the line width on every side.
    double pieInset() const { return size / 12 + lineWidth(); }

    // The pie of a completion in a rectangle: the inscribed circle from 1 on, else a wedge from the
    // centre sweeping clockwise from 12 o'clock.
    static QPainterPath pie(double completion, const QRectF& rect);
    // The check mark on a 24-unit grid of the rectangle: (5, 13) → (9, 17) → (19, 7), open.
    static QPainterPath tick(const QRectF& rect);
    // The fill of pie and disc: the foreground on a solid band, else the progress green.
    static QColor fill(bool onSolidBand, const QColor& foreground, bool darkAppearance);

    // Paints into the size × size square centred in `frame`, the check mark showing what lies behind.
    void paint(QPainter& painter, const QRectF& frame, const QColor& foreground, bool darkAppearance) const;

    bool operator==(const ProjectProgressRing&) const = default;
};

} // namespace vorlenk
