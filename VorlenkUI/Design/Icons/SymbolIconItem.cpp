/*
 * Holds a symbol's name and ink and combines them into the picture that icon returns. The setters
 * signal and call lookChanged only when the value differs, so writing the same value again costs
 * nothing.
 */
#include "VorlenkUI/Design/Icons/SymbolIconItem.h"

#include <algorithm>

namespace vorlenk {

SymbolIconItem::SymbolIconItem(QQuickItem* parent) : IconPictureItem(parent) {}

void SymbolIconItem::setName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    emit nameChanged();
    lookChanged();
}

void SymbolIconItem::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    emit colorChanged();
    lookChanged();
}

PaintedIcon SymbolIconItem::icon() const {
    if (name_.isEmpty())
        return {};
    // The shorter side sets the size: an item of 20 × 16 asks for a glyph of 16.
    return {GlyphImage::make(Glyph::system(name_), std::min(width(), height()), FontWeight::regular), color_};
}

} // namespace vorlenk

#include "moc_SymbolIconItem.cpp"
