#pragma once

#include <QColor>

namespace vorlenk {

// The top level as a place to drop a dragged tag, drawn as the place that hosts it: over the outline's
// free space a stroked frame in the accent (2 points, radius 6, inset 3) with a clear background; on the
// "Top Level" strip the accent at 0.12 behind the strip, no frame. Either shows only while the top level
// is the enabled target under the pointer.
struct TagRootDropTarget {
    enum class Style { outline, strip };

    static constexpr double stripTintOpacity = 0.12;
    static constexpr double frameWidth = 2;
    static constexpr double frameRadius = 6;
    static constexpr double frameInset = 3;

    static QColor background(Style style, bool targeted, const QColor& accent);
    static bool framed(Style style, bool targeted);
};

} // namespace vorlenk
