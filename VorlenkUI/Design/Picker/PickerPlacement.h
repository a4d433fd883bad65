#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace vorlenk {

// Where a picker surface opens: 6 points beside the control that opened it, on the asked side unless
// only the other side has room, on a side across when neither has room (never over the control while
// any side has room), then clamped into the visible area (the window). A surface larger than the visible
// area is cut to it and scrolls what it holds. Coordinates grow down and to the right; leading and
// trailing are left and right whatever the layout direction.
struct PickerPlacement {
    enum class Edge { top, leading, bottom, trailing };

    static constexpr double gap = 6;

    // The surface's top-left corner for a surface of `size` beside `anchor` within `visible`. Top and
    // bottom align the left edges; leading and trailing align the tops. A surface larger than the visible
    // area sticks to its left or top edge. None for a size that is not positive on both axes.
    static std::optional<QPointF> origin(Edge edge, const QRectF& anchor, QSizeF size, const QRectF& visible);
    // The surface's size once cut to the visible area.
    static QSizeF fitted(QSizeF size, const QRectF& visible);
    // A surface the window opens by itself, beside no control: cut to the visible area, centred across
    // it and `top` below its top edge, moved up as far as it must to end inside it. None for a size that
    // is not positive on both axes.
    static std::optional<QRectF> centred(QSizeF size, const QRectF& visible, double top);
    // The offset of a scrolled view `viewport` high over content `content` high, moved from `offset` as
    // little as shows the span from `spanTop` to `spanBottom` (its top when it is taller than the view).
    static double revealed(double offset, double viewport, double content, double spanTop, double spanBottom);
};

} // namespace vorlenk
