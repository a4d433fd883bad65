#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// An attachment's thumbnail on its tile: the image scaled to fill the item, keeping its proportions, and
// clipped to a rounded square. Reads the image from its strip by attachment id, again whenever the
// thumbnail's key changes. Draws nothing without an image.
class AttachmentThumbnailItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AttachmentThumbnail)
    Q_PROPERTY(QObject* strip READ strip WRITE setStrip NOTIFY sourceChanged)
    Q_PROPERTY(QString attachmentId READ attachmentId WRITE setAttachmentId NOTIFY sourceChanged)
    Q_PROPERTY(QString thumbnailKey READ thumbnailKey WRITE setThumbnailKey NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit AttachmentThumbnailItem(QQuickItem* parent = nullptr);

    QObject* strip() const { return strip_; }
    void setStrip(QObject* strip);
    const QString& attachmentId() const { return attachmentId_; }
    void setAttachmentId(const QString& id);
    const QString& thumbnailKey() const { return thumbnailKey_; }
    void setThumbnailKey(const QString& key);
    const QImage& image() const { return image_; }
    void setImage(const QImage& image);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

    // The part of an image of `imageSize` that fills `target` keeping its proportions: centred, the
    // overflowing sides cut off.
    static QRectF fillSource(const QSizeF& imageSize, const QSizeF& target);

signals:
    void sourceChanged();
    void imageChanged();
    void radiusChanged();

private:
    void reload();

    QPointer<QObject> strip_;
    QString attachmentId_;
    QString thumbnailKey_;
    QImage image_;
    qreal radius_ = 6;
};

} // namespace vorlenk
