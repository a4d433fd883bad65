#pragma once

#include "VorlenkUI/Design/Icons/PaintedIconPicture.h"

#include <QImage>
#include <QQuickItem>

namespace vorlenk {

// An item of the views that shows one painted icon, as an image of its picture that icons looking alike
// share: the sidebars and lists show hundreds of icons and only a few dozen looks. The icon fills the
// item's frame as a painted item's drawing would. Main thread only.
class IconPictureItem : public QQuickItem {
    Q_OBJECT

public:
    explicit IconPictureItem(QQuickItem* parent = nullptr);

    // What the item shows at its size and its window's pixel ratio.
    PaintedIconPicture picture() const;
    // The image the item hands to the scene graph; null before it was polished or without room.
    const QImage& shownImage() const { return image_; }

protected:
    // The icon the item shows at its current size.
    virtual PaintedIcon icon() const = 0;
    // Tells the item that what icon() gives has changed.
    void lookChanged();

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Drawn (or found) on the main thread as the item is polished, handed to the scene graph as it syncs.
    QImage image_;
    QSize frame_;
    bool imageChanged_ = false;
};

} // namespace vorlenk
