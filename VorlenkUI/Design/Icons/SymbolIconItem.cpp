#include "VorlenkUI/Design/Icons/SymbolIconItem.h"

#include "VorlenkUI/Design/Icons/PaintedIcon.h"

#include <QPainter>

namespace vorlenk {

SymbolIconItem::SymbolIconItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void SymbolIconItem::setName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    emit nameChanged();
    update();
}

void SymbolIconItem::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    emit colorChanged();
    update();
}

void SymbolIconItem::paint(QPainter* painter) {
    if (name_.isEmpty())
        return;
    const GlyphImage symbol =
        GlyphImage::make(Glyph::system(name_), std::min(width(), height()), FontWeight::regular);
    PaintedIcon{symbol, color_}.paint(*painter, QRectF(0, 0, width(), height()));
}

} // namespace vorlenk

#include "moc_SymbolIconItem.cpp"
