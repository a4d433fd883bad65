#include "VorlenkUI/Design/Icons/IconPictureItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace vorlenk {

IconPictureItem::IconPictureItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

PaintedIconPicture IconPictureItem::picture() const {
    return PaintedIconPicture{icon(), size(), window() ? window()->effectiveDevicePixelRatio() : 1.0};
}

void IconPictureItem::lookChanged() {
    polish();
}

void IconPictureItem::updatePolish() {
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
