#include "VorlenkUI/Design/Icons/IconPictureItem.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>
#include <QSGImageNode>

namespace vorlenk {

// The icon painted into the item's frame, under the item's own transform.
class IconPictureItem::Painted : public QQuickPaintedItem {
public:
    explicit Painted(IconPictureItem* icon) : QQuickPaintedItem(icon), icon_(icon) {
        setAntialiasing(true);
        setSize(icon->size());
    }
    void paint(QPainter* painter) override {
        icon_->icon().paint(*painter, QRectF(0, 0, icon_->width(), icon_->height()));
    }

private:
    IconPictureItem* icon_;
};

IconPictureItem::IconPictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &QQuickItem::rotationChanged, this, &IconPictureItem::lookChanged);
    connect(this, &QQuickItem::scaleChanged, this, &IconPictureItem::lookChanged);
}

bool IconPictureItem::transformed() const {
    return rotation() != 0 || scale() != 1;
}

PaintedIconPicture IconPictureItem::picture() const {
    return PaintedIconPicture{icon(), size(), window() ? window()->effectiveDevicePixelRatio() : 1.0};
}

void IconPictureItem::lookChanged() {
    polish();
}

void IconPictureItem::updatePolish() {
    if (transformed()) {
        if (!painted_)
            painted_ = new Painted(this);
        painted_->setSize(size());
        painted_->update();
        if (!image_.isNull()) {
            image_ = {};
            frame_ = {};
            update();
        }
        return;
    }
    if (painted_) {
        delete painted_;
        painted_ = nullptr;
    }
    const PaintedIconPicture shown = picture();
    const QImage image = shown.image();
    if (image.cacheKey() == image_.cacheKey() && shown.frame() == frame_)
        return;
    image_ = image;
    frame_ = shown.frame();
    imageChanged_ = true;
    update();
}

QSGNode* IconPictureItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (image_.isNull()) {
        delete node;
        return nullptr;
    }
    auto* imageNode = static_cast<QSGImageNode*>(node);
    if (!imageNode) {
        imageNode = window()->createImageNode();
        imageNode->setOwnsTexture(true);
        imageNode->setFiltering(QSGTexture::Linear);
        imageChanged_ = true;
    }
    if (imageChanged_) {
        // The texture shares the image's pixels where the scene graph draws in software.
        imageNode->setTexture(window()->createTextureFromImage(image_));
        imageChanged_ = false;
    }
    imageNode->setRect(QRectF(QPointF(0, 0), QSizeF(frame_)));
    return imageNode;
}

void IconPictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void IconPictureItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

} // namespace vorlenk
