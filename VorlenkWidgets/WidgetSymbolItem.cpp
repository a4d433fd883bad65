#include "VorlenkWidgets/WidgetSymbolItem.h"

#include "VorlenkUI/Design/Icons/GlyphImage.h"
#include "VorlenkUI/Design/Icons/SystemSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vorlenk {

WidgetSymbolItem::WidgetSymbolItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void WidgetSymbolItem::setName(const QString& name) {
    if (name_ == name)
        return;
    name_ = name;
    emit nameChanged();
    update();
}

void WidgetSymbolItem::setColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    emit colorChanged();
    update();
}

void WidgetSymbolItem::paint(QPainter* painter) {
    if (name_.isEmpty())
        return;
    const double side = std::min(width(), height());
    const QRectF square((width() - side) / 2, (height() - side) / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    if (name() == QStringLiteral("circle") || name() == QStringLiteral("checkmark.circle.fill")) {
        const double stroke = std::max(1.0, side / 12);
        const QRectF disc =
            square.adjusted(stroke / 2 + 0.5, stroke / 2 + 0.5, -stroke / 2 - 0.5, -stroke / 2 - 0.5);
        if (name() == QStringLiteral("circle")) {
            painter->setPen(QPen(color(), stroke));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(disc);
            return;
        }
        QPainterPath check;
        check.moveTo(disc.left() + disc.width() * 0.28, disc.top() + disc.height() * 0.52);
        check.lineTo(disc.left() + disc.width() * 0.44, disc.top() + disc.height() * 0.68);
        check.lineTo(disc.left() + disc.width() * 0.72, disc.top() + disc.height() * 0.36);
        QPainterPath ring;
        ring.addEllipse(disc.adjusted(-stroke / 2, -stroke / 2, stroke / 2, stroke / 2));
        QPainterPathStroker stroker;
        stroker.setWidth(stroke * 1.3);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        painter->setPen(Qt::NoPen);
        painter->setBrush(color());
        painter->drawPath(ring.subtracted(stroker.createStroke(check)));
        return;
    }
    // The flag of a flagged task is a solid mark, as the symbol's name says, not its outline.
    if (name() == QStringLiteral("flag.fill")) {
        SystemSymbols::paint(*painter, name(), square, color(), FontWeight::medium, true);
        return;
    }
    GlyphImage::make(Glyph::system(name()), side, FontWeight::medium).paint(*painter, square, color());
}

} // namespace vorlenk

#include "moc_WidgetSymbolItem.cpp"
