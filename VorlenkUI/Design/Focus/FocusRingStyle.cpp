#include "VorlenkUI/Design/Focus/FocusRingStyle.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

bool FocusRingStyle::rings(const Holder& holder, bool byKeyboard) {
    return byKeyboard && holder.onScreen && !holder.marksItself && (holder.takesTab || holder.editsText);
}

std::optional<FocusRingStyle::Frame> FocusRingStyle::frame(const QRectF& control, double controlRadius,
                                                           const QRectF& bounds) {
    if (!(control.width() > 0) || !(control.height() > 0) || !control.intersects(bounds))
        return std::nullopt;
    const QRectF around = control.adjusted(-outset, -outset, outset, outset).intersected(bounds);
    // Whole points keep the line crisp; rounding outwards could cross the bounds again.
    const QRectF rect(QPointF(std::ceil(around.left()), std::ceil(around.top())),
                      QPointF(std::floor(around.right()), std::floor(around.bottom())));
    if (rect.width() < 2 * lineWidth || rect.height() < 2 * lineWidth)
        return std::nullopt;
    const double radius =
        std::min(std::max(controlRadius, 0.0) + outset, std::min(rect.width(), rect.height()) / 2);
    return Frame{rect, radius};
}

} // namespace vorlenk
