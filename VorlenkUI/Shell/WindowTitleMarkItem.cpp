#include "VorlenkUI/Shell/WindowTitleMarkItem.h"

#include "VorlenkUI/Design/GlyphImage.h"
#include "VorlenkUI/Design/LucideIcons.h"
#include "VorlenkUI/Design/ProjectProgressRing.h"
#include "VorlenkUI/Shell/WindowTitleBar.h"

#include <QPainter>
#include <QQmlEngine>

namespace vorlenk {

WindowTitleMarkItem::WindowTitleMarkItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &WindowTitleMarkItem::changed, this, [this] { update(); });
}

void WindowTitleMarkItem::registerType() {
    static const bool registered = [] {
        qmlRegisterType<WindowTitleMarkItem>("Vorlenk.Shell", 1, 0, "WindowTitleMark");
        return true;
    }();
    Q_UNUSED(registered);
}

void WindowTitleMarkItem::paint(QPainter* painter) {
    const QRectF frame(0, 0, width(), height());
    painter->setRenderHint(QPainter::Antialiasing);
    if (ring_) {
        const ProjectProgressRing ring{completion_, completed_, false, 22};
        ring.paint(*painter, frame, ink_, dark_);
        return;
    }
    if (const std::optional<Glyph> glyph = WindowTitleBar::glyphNamed(glyph_)) {
        const GlyphImage image{*glyph, 24, LucideIcons::strokeWidth(FontWeight::semibold),
                               FontWeight::semibold};
        image.paint(*painter, frame, ink_);
    }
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
