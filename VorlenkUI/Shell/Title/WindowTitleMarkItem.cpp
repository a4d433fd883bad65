#include "VorlenkUI/Shell/Title/WindowTitleMarkItem.h"

#include "VorlenkUI/Design/Icons/LucideIcons.h"
#include "VorlenkUI/Design/Icons/PaintedIcon.h"

#include <QPainter>
#include <QQmlEngine>

namespace vorlenk {

WindowTitleMarkItem::WindowTitleMarkItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &WindowTitleMarkItem::changed, this, [this] { update(); });
}

void WindowTitleMarkItem::paint(QPainter* painter) {
    PaintedIcon icon{std::monostate{}, ink_, dark_};
    if (ring_)
        icon.shape = ProjectProgressRing{completion_, completed_, false, 22};
    else if (const std::optional<Glyph> glyph = Glyph::named(glyph_))
        icon.shape =
            GlyphImage{*glyph, 24, LucideIcons::strokeWidth(FontWeight::semibold), FontWeight::semibold};
    icon.paint(*painter, QRectF(0, 0, width(), height()));
}

#define VORLENK_SETTER(Name, field, Type)                                                                    \
    void WindowTitleMarkItem::Name(Type value) {                                                             \
        if (field == value)                                                                                  \
            return;                                                                                          \
        field = value;                                                                                       \
        emit changed();                                                                                      \
    }
VORLENK_SETTER(setGlyph, glyph_, const QString&)
VORLENK_SETTER(setInk, ink_, const QColor&)
VORLENK_SETTER(setRing, ring_, bool)
VORLENK_SETTER(setCompletion, completion_, double)
VORLENK_SETTER(setCompleted, completed_, bool)
VORLENK_SETTER(setDark, dark_, bool)
#undef VORLENK_SETTER

} // namespace vorlenk
