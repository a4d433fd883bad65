#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace vorlenk {

// An attachment's thumbnail on its tile: the image scaled to fill the item, keeping its proportions, and
// clipped to a rounded square. Draws nothing without an image.
class AttachmentThumbnailItem : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit AttachmentThumbnailItem(QQuickItem* parent = nullptr);

    const QImage& image() const { return image_; }
    void setImage(const QImage& image);
    qreal radius() const { return radius_; }
    void setRadius(qreal radius);

    void paint(QPainter* painter) override;

    // The part of an image of `imageSize` that fills `target` keeping its proportions: centred, the
    // overflowing sides cut off.
    static QRectF fillSource(const QSizeF& imageSize, const QSizeF& target);

    // Makes the strip's painted items and its drop target known to QML ("Vorlenk.Attachments" 1.0).
    static void registerTypes();

signals:
    void imageChanged();
    void radiusChanged();

private:
    QImage image_;
    qreal radius_ = 6;
};

} // namespace vorlenk
