#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace vorlenk {

// Where a picker surface opens: 6 points beside the control that opened it, on the asked side unless
// only the other side has room, on a side across when neither has room (never over the control while
// any side has room), then clamped into the visible area (the window). Coordinates grow
// down and to the right; leading and trailing are left and right whatever the layout direction.
struct PickerPlacement {
    enum class Edge { top, leading, bottom, trailing };

    static constexpr double gap = 6;

    // The surface's top-left corner for a surface of `size` beside `anchor` within `visible`. Top and
    // bottom align the left edges; leading and trailing align the tops. A surface larger than the visible
    // area sticks to its left or top edge. None for a size that is not positive on both axes.
    static std::optional<QPointF> origin(Edge edge, const QRectF& anchor, QSizeF size, const QRectF& visible);
};

} // namespace vorlenk
