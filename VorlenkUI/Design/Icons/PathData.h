#pragma once

#include <QPainterPath>
#include <QString>

namespace vorlenk {

// A painter path written back as SVG path data (absolute M, L and C commands), so views can draw the
// design's shapes with a path element fed from here.
struct PathData {
    // Coordinates with at most three decimals; an empty path gives an empty text.
    static QString toSvg(const QPainterPath& path);
};

} // namespace vorlenk
