#include "VorlenkUI/Attachments/AttachmentThumbnailItem.h"

#include "VorlenkUI/Attachments/AttachmentStrip.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

namespace vorlenk {

AttachmentThumbnailItem::AttachmentThumbnailItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void AttachmentThumbnailItem::setStrip(QObject* strip) {
    if (strip_ == strip)
        return;
    strip_ = strip;
    emit sourceChanged();
    reload();
}

void AttachmentThumbnailItem::setAttachmentId(const QString& id) {
    if (attachmentId_ == id)
        return;
    attachmentId_ = id;
    emit sourceChanged();
    reload();
}

void AttachmentThumbnailItem::setThumbnailKey(const QString& key) {
    if (thumbnailKey_ == key)
        return;
    thumbnailKey_ = key;
    emit sourceChanged();
    reload();
}

void AttachmentThumbnailItem::reload() {
    const auto* strip = qobject_cast<const AttachmentStrip*>(strip_.data());
    setImage(strip ? strip->thumbnailImage(attachmentId_) : QImage());
}

void AttachmentThumbnailItem::setImage(const QImage& image) {
    if (image_ == image)
        return;
    image_ = image;
    emit imageChanged();
    update();
}

void AttachmentThumbnailItem::setRadius(qreal radius) {
    if (qFuzzyCompare(radius_, radius))
        return;
    radius_ = radius;
    emit radiusChanged();
    update();
}

QRectF AttachmentThumbnailItem::fillSource(const QSizeF& imageSize, const QSizeF& target) {
    if (imageSize.isEmpty() || target.isEmpty())
        return {};
    const double scale = std::max(target.width() / imageSize.width(), target.height() / imageSize.height());
    const QSizeF shown(target.width() / scale, target.height() / scale);
    return QRectF(QPointF((imageSize.width() - shown.width()) / 2, (imageSize.height() - shown.height()) / 2),
                  shown);
}

void AttachmentThumbnailItem::paint(QPainter* painter) {
    if (image_.isNull())
        return;
    const QRectF bounds(0, 0, width(), height());
    QPainterPath clip;
    clip.addRoundedRect(bounds, radius_, radius_);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(clip);
    painter->drawImage(bounds, image_, fillSource(QSizeF(image_.size()), bounds.size()));
}

} // namespace vorlenk

#include "moc_AttachmentThumbnailItem.cpp"
