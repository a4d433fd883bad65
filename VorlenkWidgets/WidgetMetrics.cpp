#include "VorlenkWidgets/WidgetMetrics.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

double WidgetMetrics::lineHeight(double textSize) {
    return std::ceil(textSize * 1.25);
}

double WidgetMetrics::taskLineHeight(bool compact, bool showsContext) {
    const double ring = compact ? bodySize : title3Size;
    const double title = std::max(lineHeight(compact ? calloutSize : bodySize), lineHeight(ring));
    return showsContext ? title + lineHeight(captionSize) : title;
}

} // namespace vorlenk
