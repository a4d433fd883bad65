/*
 * Paints a glyph by one of two routes: a drawn icon becomes a filled stroke outline in a centred
 * square, while a system symbol is passed on with the whole frame.
 */
#include "VorlenkUI/Design/Icons/GlyphImage.h"

#include "VorlenkUI/Design/Icons/LucideIcons.h"
#include "VorlenkUI/Design/Icons/LucideShape.h"
#include "VorlenkUI/Design/Icons/SystemSymbols.h"

namespace vorlenk {

GlyphImage GlyphImage::make(Glyph glyph, double size, FontWeight weight) {
    // At size 12 and regular weight this is 12 / 24 * 2 = 1; LucideShape::path scales it by 12 /
    // 24 again, so the painted stroke is 0.5 wide.
    return {std::move(glyph), size, size / 24 * LucideIcons::strokeWidth(weight), weight};
}

void GlyphImage::paint(QPainter& painter, const QRectF& frame, const QColor& ink) const {
    if (const auto* icon = std::get_if<LucideIcon>(&glyph.value)) {
        const QRectF square(frame.center().x() - size / 2, frame.center().y() - size / 2, size, size);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(LucideShape::path(*icon, strokeWidth, square), ink);
        painter.restore();
        return;
    }
    const auto& system = std::get<Glyph::System>(glyph.value);
    SystemSymbols::paint(painter, system.name, frame, ink, weight.value_or(FontWeight::regular));
}

} // namespace vorlenk
