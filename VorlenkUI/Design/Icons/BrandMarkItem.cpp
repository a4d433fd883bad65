#include "VorlenkUI/Design/Icons/BrandMarkItem.h"

#include "VorlenkUI/Design/Icons/BrandMark.h"

#include <QPainter>
#include <QQmlEngine>

namespace vorlenk {

BrandMarkItem::BrandMarkItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &BrandMarkItem::darkChanged, this, [this] { update(); });
}

void BrandMarkItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    BrandMark::paint(*painter, QRectF(0, 0, width(), height()), dark_);
}

void BrandMarkItem::setDark(bool dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    emit darkChanged();
}

} // namespace vorlenk

#include "moc_BrandMarkItem.cpp"
