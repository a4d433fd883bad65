/*
 * Turns on antialiasing, which stays on for the caller, and passes the frame to whichever shape is
 * held.
 */
#include "VorlenkUI/Design/Icons/PaintedIcon.h"

namespace vorlenk {

void PaintedIcon::paint(QPainter& painter, const QRectF& frame) const {
    painter.setRenderHint(QPainter::Antialiasing);
    if (const auto* glyph = std::get_if<GlyphImage>(&shape))
        glyph->paint(painter, frame, ink);
    else if (const auto* ring = std::get_if<ProjectProgressRing>(&shape))
        ring->paint(painter, frame, ink, dark);
}

} // namespace vorlenk
