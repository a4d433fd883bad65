/*
 * Paints a soft shadow of a rounded card from a cached image. Each setter hands over one field of
 * the shape; assign() ignores a shape equal to the current one and otherwise signals the change
 * and requests a repaint. paint() then calls render() only if the size, scale or shape differs
 * from what the cached image was made for. render() works from its arguments alone: it draws the
 * card as alpha, blurs that and tints it.
 */
#include "VorlenkUI/Design/Shadow/SoftShadowItem.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlenk {

namespace {

// One pass of a box blur over the alpha bytes, along rows (`step` 1) or columns (`step` the stride).
void boxPass(uchar* bits, int count, int length, qsizetype lineStep, qsizetype step, int radius) {
    // Results overwrite the source bytes, so each line is copied first; otherwise the sum would
    // take in values already blurred.
    std::vector<int> line(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int n = 0; n < count; ++n) {
        uchar* start = bits + n * lineStep;
        for (int i = 0; i < length; ++i)
            line[size_t(i)] = start[i * step];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? line[size_t(i)] : 0;
        for (int i = 0; i < length; ++i) {
            start[i * step] = uchar(sum / window);
            // Sliding the window by one drops the value at its left end and adds the next on the
            // right, so the work per pixel does not grow with the radius.
            const int out = i - radius;
            const int in = i + radius + 1;
            sum -= out >= 0 ? line[size_t(out)] : 0;
            sum += in < length ? line[size_t(in)] : 0;
        }
    }
}

} // namespace

SoftShadowItem::SoftShadowItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

QImage SoftShadowItem::render(const QSizeF& size, double scale, const Shape& shape) {
    // Rounds up so that a fraction of a pixel is still covered: 100.5 at scale 1.5 is 150.75 and
    // becomes 151.
    const QSize pixels(qMax(1, qCeil(size.width() * scale)), qMax(1, qCeil(size.height() * scale)));
    QImage alpha(pixels, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        // The inner block ends this painter before the blur writes to the image's bytes directly.
        QPainter painter(&alpha);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        // The inset leaves room for the blur inside the item, and blur that reaches past the item
        // is cut off. At 100 by 60 with inset 20 and offset 4, the card spans 20 to 80 across and
        // 24 to 44 down.
        const QRectF card = QRectF(QPointF(0, 0), size)
                                .adjusted(shape.inset, shape.inset, -shape.inset, -shape.inset)
                                .translated(0, shape.offsetY);
        QPainterPath path;
        path.addRoundedRect(card, shape.cornerRadius, shape.cornerRadius);
        painter.fillPath(path, QColor(0, 0, 0, 255));
    }
    // Three box passes each way come close to a Gaussian whose spread is half the blur radius.
    const int radius = qMax(1, qRound(shape.blurRadius * scale / 2));
    // A blur radius of 12 at scale 2 gives a box radius of 12 pixels, a window of 25.
    for (int pass = 0; pass < 3; ++pass) {
        // Lines lie bytesPerLine apart, which can be more than the width because of padding. The
        // second call swaps the two steps to run down the columns.
        boxPass(alpha.bits(), alpha.height(), alpha.width(), alpha.bytesPerLine(), 1, radius);
        boxPass(alpha.bits(), alpha.width(), alpha.height(), 1, alpha.bytesPerLine(), radius);
    }
    QImage shadow(pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter painter(&shadow);
    painter.drawImage(0, 0, alpha);
    // SourceIn keeps the blurred alpha as a mask for the colour, and the two alphas multiply: a
    // colour at 0.5 over a blurred 0.4 gives 0.2.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shadow.rect(), shape.color);
    painter.end();
    // Set only after drawing, because a painter opened on an image with a pixel ratio scales its
    // coordinates by it.
    shadow.setDevicePixelRatio(scale);
    return shadow;
}

void SoftShadowItem::paint(QPainter* painter) {
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSizeF size(width(), height());
    if (size.isEmpty())
        return;
    // The scale is part of the test, so moving to a screen with another pixel ratio renders the
    // shadow anew.
    if (cached_.isNull() || cachedSize_ != size || cachedScale_ != scale || !(cachedShape_ == shape_)) {
        cached_ = render(size, scale, shape_);
        cachedSize_ = size;
        cachedScale_ = scale;
        cachedShape_ = shape_;
    }
    painter->drawImage(QRectF(QPointF(0, 0), size), cached_);
}

void SoftShadowItem::assign(Shape shape) {
    if (shape == shape_)
        return;
    shape_ = std::move(shape);
    emit changed();
    update();
}

void SoftShadowItem::setCornerRadius(double radius) {
    assignField(&Shape::cornerRadius, radius);
}

void SoftShadowItem::setBlurRadius(double radius) {
    assignField(&Shape::blurRadius, radius);
}

void SoftShadowItem::setInset(double inset) {
    assignField(&Shape::inset, inset);
}

void SoftShadowItem::setOffsetY(double offset) {
    assignField(&Shape::offsetY, offset);
}

void SoftShadowItem::setColor(const QColor& color) {
    assignField(&Shape::color, color);
}

} // namespace vorlenk

#include "moc_SoftShadowItem.cpp"
