#include "VorlenkUI/Design/Picker/PickerPlacement.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

namespace {
double clamp(double origin, double low, double high, double length) {
    return std::min(std::max(origin, low), std::max(low, high - length));
}
} // namespace

QSizeF PickerPlacement::fitted(QSizeF size, const QRectF& visible) {
    return visible.isValid() ? size.boundedTo(visible.size()) : size;
}

std::optional<QRectF> PickerPlacement::centred(QSizeF size, const QRectF& visible, double top) {
    if (!(size.width() > 0) || !(size.height() > 0))
        return std::nullopt;
    const QSizeF cut = fitted(size, visible);
    const double x = visible.left() + std::round((visible.width() - cut.width()) / 2);
    const double y = clamp(visible.top() + top, visible.top(), visible.bottom(), cut.height());
    return QRectF(QPointF(x, y), cut);
}

double PickerPlacement::revealed(double offset, double viewport, double content, double spanTop,
                                 double spanBottom) {
    double moved = offset;
    if (spanBottom - spanTop > viewport || spanTop < offset)
        moved = spanTop;
    else if (spanBottom > offset + viewport)
        moved = spanBottom - viewport;
    return std::clamp(moved, 0.0, std::max(content - viewport, 0.0));
}

std::optional<QPointF> PickerPlacement::origin(Edge edge, const QRectF& anchor, QSizeF size,
                                               const QRectF& visible) {
    if (!(size.width() > 0) || !(size.height() > 0))
        return std::nullopt;
    const QSizeF cut = fitted(size, visible);
    const double w = cut.width();
    const double h = cut.height();
    const double below = anchor.bottom() + gap;
    const double above = anchor.top() - gap - h;
    const bool belowFits = below + h <= visible.bottom();
    const bool aboveFits = above >= visible.top();
    const double right = anchor.right() + gap;
    const double left = anchor.left() - gap - w;
    const bool rightFits = right + w <= visible.right();
    const bool leftFits = left >= visible.left();
    const bool vertical = edge == Edge::top || edge == Edge::bottom;
    // A surface with room on neither side asked for opens on one of the other two rather than over the
    // control that opened it.
    const bool turned = vertical ? !belowFits && !aboveFits && (rightFits || leftFits)
                                 : !rightFits && !leftFits && (belowFits || aboveFits);
    double x = 0;
    double y = 0;
    if (vertical != turned) {
        x = anchor.left();
        if (edge == Edge::top)
            y = !aboveFits && belowFits ? below : above;
        else
            y = !belowFits && aboveFits ? above : below;
    } else {
        y = anchor.top();
        if (edge == Edge::leading)
            x = !leftFits && rightFits ? right : left;
        else
            x = !rightFits && leftFits ? left : right;
    }
    return QPointF(clamp(x, visible.left(), visible.right(), w),
                   clamp(y, visible.top(), visible.bottom(), h));
}

} // namespace vorlenk
