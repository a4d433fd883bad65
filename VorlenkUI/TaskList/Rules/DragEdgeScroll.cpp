#include "VorlenkUI/TaskList/Rules/DragEdgeScroll.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

double DragEdgeScroll::step(const View& view) {
    if (!(view.height > 0) || !std::isfinite(view.pointerY))
        return 0;
    const double reach = std::min(band, view.height / 4);
    double depth = 0;
    if (view.pointerY < reach)
        depth = -(reach - view.pointerY) / reach;
    else if (view.pointerY > view.height - reach)
        depth = (view.pointerY - (view.height - reach)) / reach;
    depth = std::clamp(depth, -1.0, 1.0);
    if (depth == 0)
        return 0;
    const double top = view.originY;
    const double bottom = std::max(top, view.originY + view.contentHeight - view.height);
    // A frame moves at least a pixel, so the slowest edge of the band still scrolls.
    const double wanted = std::copysign(std::max(1.0, std::abs(depth) * fastest), depth);
    return std::clamp(view.contentY + wanted, top, bottom) - view.contentY;
}

} // namespace vorlenk
