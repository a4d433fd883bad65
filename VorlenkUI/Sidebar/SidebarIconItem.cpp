#include "VorlenkUI/Sidebar/SidebarIconItem.h"

#include "VorlenkUI/Design/Icons/PaintedIcon.h"
#include "VorlenkUI/Design/Icons/SidebarIcon.h"

#include <QPainter>
#include <QQmlEngine>

namespace vorlenk {

SidebarIconItem::SidebarIconItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &SidebarIconItem::changed, this, [this] { update(); });
}

void SidebarIconItem::paint(QPainter* painter) {
    const QRectF frame(0, 0, width(), height());
    const double size = std::min(width(), height());
    PaintedIcon icon{std::monostate{}, ink_, dark_};
    if (ring_)
        icon.shape = SidebarIcon::ring(SidebarIcon::ProjectProgress{fraction_, completed_}, size / 1.125);
    else if (const std::optional<Glyph> glyph = Glyph::named(glyph_))
        icon.shape = SidebarIcon::glyphImage(*glyph, size);
    icon.paint(*painter, frame);
}

#define VORLENK_SETTER(Name, field, Type)                                                                    \
    void SidebarIconItem::Name(Type value) {                                                                 \
        if (field == value)                                                                                  \
            return;                                                                                          \
        field = value;                                                                                       \
        emit changed();                                                                                      \
    }
VORLENK_SETTER(setGlyph, glyph_, const QString&)
VORLENK_SETTER(setInk, ink_, const QColor&)
VORLENK_SETTER(setRing, ring_, bool)
VORLENK_SETTER(setFraction, fraction_, double)
VORLENK_SETTER(setCompleted, completed_, bool)
VORLENK_SETTER(setDark, dark_, bool)
#undef VORLENK_SETTER

} // namespace vorlenk
