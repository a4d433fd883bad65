/*
 * Turns a wheel event's deltas into a distance in pixels and applies it to a content position kept
 * within its range.
 */
#include "VorlenkUI/Design/WheelStep.h"

#include <algorithm>

namespace vorlenk {

QPointF WheelStep::distance(QPoint angleDelta, QPoint pixelDelta, int scrollLines, double lineHeight) {
    if (!pixelDelta.isNull())
        return QPointF(pixelDelta);
    const double perNotch = std::max(scrollLines, 0) * lineHeight;
    // Half a notch (60) at 3 lines of 20 pixels gives 60 * (60 / 120) = 30 pixels.
    return QPointF(angleDelta) * (perNotch / notch);
}

double WheelStep::moved(double position, double step, double minimum, double maximum) {
    // A maximum below the minimum is raised to it, since std::clamp needs its bounds in order.
    return std::clamp(position - step, minimum, std::max(minimum, maximum));
}

} // namespace vorlenk
