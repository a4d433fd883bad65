/*
 * Sizes the item once, at construction, from the drawing's aspect ratio or the fallback text's
 * metrics, and repaints it through BrandWordmark whenever the dark flag changes.
 */
#include "VorlenkUI/Design/Icons/BrandWordmarkItem.h"

#include "VorlenkUI/Design/Icons/BrandWordmark.h"

#include <QFontMetricsF>
#include <QPainter>

namespace vorlenk {

BrandWordmarkItem::BrandWordmarkItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    constexpr double height = 40;
    if (drawn()) {
        setImplicitSize(height * BrandWordmark::aspectRatio, height);
    } else {
        const QFontMetricsF metrics(BrandWordmark::fallbackFont().toPixelFont());
        setImplicitSize(metrics.horizontalAdvance(BrandWordmark::fallbackText()), metrics.height());
    }
    connect(this, &BrandWordmarkItem::darkChanged, this, [this] { update(); });
}

void BrandWordmarkItem::paint(QPainter* painter) {
    BrandWordmark::paint(*painter, QRectF(0, 0, width(), height()), dark_, BrandWordmark::drawing());
}

void BrandWordmarkItem::setDark(bool dark) {
    if (dark == dark_)
        return;
    dark_ = dark;
    emit darkChanged();
}

// QML reads this as a CONSTANT property and the constructor fixes the implicit size by it, so the
// answer must not change while an item lives.
bool BrandWordmarkItem::drawn() const {
    return BrandWordmark::drawing() != nullptr;
}

} // namespace vorlenk

#include "moc_BrandWordmarkItem.cpp"
