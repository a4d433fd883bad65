/*
 * Builds the icon from properties set in QML. Each setter that sees a new value emits the one
 * shared signal, which the constructor ties to lookChanged; the base then polishes the item and
 * asks icon() afresh.
 */
#include "VorlenkUI/Design/Icons/PaintedIconItem.h"

#include <algorithm>

namespace vorlenk {

PaintedIconItem::PaintedIconItem(QQuickItem* parent) : IconPictureItem(parent) {
    connect(this, &PaintedIconItem::changed, this, &PaintedIconItem::lookChanged);
}

// The ring wins over a glyph when both are set. A glyph name that gives no value leaves the shape
// empty, so nothing is drawn.
PaintedIcon PaintedIconItem::icon() const {
    // A 20 by 16 item gives 16, so the shape fits both ways.
    const double size = std::min(width(), height());
    PaintedIcon icon{std::monostate{}, ink_, dark_};
    if (ring_)
        icon.shape = ProjectProgressRing{fraction_, completed_, false, ringSize_ > 0 ? ringSize_ : size};
    else if (const std::optional<Glyph> glyph = Glyph::named(glyph_))
        icon.shape = GlyphImage::make(*glyph, size, semibold_ ? FontWeight::semibold : FontWeight::regular);
    return icon;
}

// The comparison matters for bindings that write the same value again: they return before the
// signal and cost no polish.
#define VORLENK_SETTER(Name, field, Type)                                                                    \
    void PaintedIconItem::Name(Type value) {                                                                 \
        if (field == value)                                                                                  \
            return;                                                                                          \
        field = value;                                                                                       \
        emit changed();                                                                                      \
    }
VORLENK_SETTER(setGlyph, glyph_, const QString&)
VORLENK_SETTER(setInk, ink_, const QColor&)
VORLENK_SETTER(setSemibold, semibold_, bool)
VORLENK_SETTER(setRing, ring_, bool)
VORLENK_SETTER(setRingSize, ringSize_, double)
VORLENK_SETTER(setFraction, fraction_, double)
VORLENK_SETTER(setCompleted, completed_, bool)
VORLENK_SETTER(setDark, dark_, bool)
#undef VORLENK_SETTER

} // namespace vorlenk

#include "moc_PaintedIconItem.cpp"
