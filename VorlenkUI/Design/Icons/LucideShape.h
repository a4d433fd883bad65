#pragma once

#include "VorlenkUI/Model/Glyph.h"

#include <QPainterPath>
#include <QRectF>

namespace vorlenk {

// A drawn icon fitted into a frame: scaled by s = min(width, height) ÷ 24 and centred, so it fills the
// shorter side. `path` is the outline of the icon's stroke (s × `strokeWidth` wide, round caps and
// joins), so filling it paints the stroke; `outline` is the icon's own path, whose fill is a solid glyph.
struct LucideShape {
    static QPainterPath path(LucideIcon icon, double strokeWidth, const QRectF& frame);
    static QPainterPath outline(LucideIcon icon, const QRectF& frame);
};

} // namespace vorlenk
