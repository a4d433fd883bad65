/*
 * Shows an icon by one of two routes that updatePolish picks between: a shared image handed to the
 * scene graph, or a child item that paints the icon while this one is turned or scaled. Changes of
 * look, size, scene or pixel ratio only ask for a polish. The polish then fetches the image,
 * stores it and asks for an update, and updatePaintNode passes the stored image on.
 */
#include "VorlenkUI/Design/Icons/IconPictureItem.h"

#include "VorlenkUI/Design/Icons/SharedImageNode.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>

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

// Outside a window the ratio is taken as 1; itemChange asks for another polish when the item
// enters a scene.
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
        // Only the first polish after the item is turned or scaled clears the image; later ones
        // find it null and skip the update.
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
    // Copies of a QImage keep its cache key, so a picture found again in the store ends here
    // without a scene graph update.
    if (image.cacheKey() == image_.cacheKey() && shown.frame() == frame_)
        return;
    image_ = image;
    frame_ = shown.frame();
    imageChanged_ = true;
    update();
}

QSGNode* IconPictureItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    return sharedImageNode(*window(), node, image_, imageChanged_, QSizeF(frame_));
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
