#pragma once

#include "VorlenkUI/Design/AreaCueContext.h"

#include <QColor>
#include <QGradientStops>
#include <QPointF>

namespace vorlenk {

// The wash of a page that belongs to an area with a cue colour: strongest at the page's top and gone
// 240 points below it, over an opaque ground. Bars over the page paint their own piece of the same
// wash, offset by where they lie, so page and bars read as one tint. It takes no clicks.
struct AreaCueWash {
    static constexpr double length = 240;

    // 0.385 in dark appearance, 0.28 in light.
    static double peakOpacity(bool darkAppearance) { return darkAppearance ? 0.385 : 0.28; }
    // Location → colour: the cue at peak × 1, 0.62, 0.36, 0.17, 0.06, 0 at 0, 0.12, 0.28, 0.46, 0.68, 1.
    static QGradientStops stops(const QColor& cue, bool darkAppearance);
    // The wash's opacity of the cue at `y` points below its start, between the stops; 0 from 240 on and
    // the peak above the start.
    static double opacityAt(double y, bool darkAppearance);
    // Where a surface whose own top-left is `ownOrigin` starts the wash, in its own coordinates: the
    // cue's origin minus its own (a bar 80 points below the page top starts it 80 points above itself).
    static QPointF startIn(const AreaCueContext& cue, QPointF ownOrigin) { return cue.origin - ownOrigin; }
};

} // namespace vorlenk
