#pragma once

#include <QColor>
#include <QPointF>

namespace vorlenk {

// The cue a page hands down to the bars over it: the cue colour, where the page's background starts
// (its top-left corner in window coordinates; the wash starts at its y) and the opaque ground under it.
struct AreaCueContext {
    QColor color;
    QPointF origin;
    QColor ground;

    bool operator==(const AreaCueContext&) const = default;
};

} // namespace vorlenk
