/*
 * Places children in one pass, keeping the next free x, the line's top and its tallest child.
 */
#include "VorlenkUI/Design/FlowLayout.h"

#include <algorithm>

namespace vorlenk {

FlowLayout::Arrangement FlowLayout::arrange(const std::vector<QSizeF>& sizes, double maxWidth) const {
    Arrangement result;
    result.positions.reserve(sizes.size());
    double x = 0;
    double y = 0;
    double lineHeight = 0;
    double widest = 0;
    for (const QSizeF& size : sizes) {
        // With widths of 40, spacing 10 and a maxWidth of 100, the third child would end at 140
        // and wraps.
        if (x > 0 && x + size.width() > maxWidth) {
            y += lineHeight + spacing;
            x = 0;
            lineHeight = 0;
        }
        result.positions.emplace_back(x, y);
        x += size.width() + spacing;
        lineHeight = std::max(lineHeight, size.height());
        // x already includes the gap after the child, which is not part of the width.
        widest = std::max(widest, x - spacing);
    }
    result.size = QSizeF(widest, y + lineHeight);
    return result;
}

} // namespace vorlenk
