/*
 * Fetches the picture in the polish step and hands it to the scene graph in the sync step, with
 * image_ and imageChanged_ carrying it between the two. A change of size, scene or pixel ratio
 * asks for a new polish.
 */
#include "VorlenkUI/Design/Icons/SharedPictureItem.h"

#include "VorlenkUI/Design/Icons/SharedImageNode.h"

#include <QQuickWindow>

namespace vorlenk {

SharedPictureItem::SharedPictureItem(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt Quick would not call updatePaintNode.
    setFlag(ItemHasContents);
}

double SharedPictureItem::devicePixelRatio() const {
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

void SharedPictureItem::updatePolish() {
    const QImage image = lookImage();
    // Copies that share their pixels have the same key, so an unchanged picture costs neither a
    // repaint nor a texture.
    if (image.cacheKey() == image_.cacheKey())
        return;
    image_ = image;
    imageChanged_ = true;
    update();
}

QSGNode* SharedPictureItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    return sharedImageNode(*window(), node, image_, imageChanged_, image_.deviceIndependentSize());
}

void SharedPictureItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void SharedPictureItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

} // namespace vorlenk

#include "moc_SharedPictureItem.cpp"
