#pragma once

#include "VorlenkUI/Design/Icons/PaintedIconPicture.h"

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// An item of the views that shows one painted icon, as an image of its picture that icons looking alike
// share: the sidebars and lists show hundreds of icons and only a few dozen looks. The icon fills the
// item's frame as a painted item's drawing would. A turned or scaled icon (a disclosure chevron) is painted
// by an item of its own instead: the scene graph draws a shared image under such a transform with other
// edges than a painted item's. Main thread only.
class IconPictureItem : public QQuickItem {
    Q_OBJECT
    // Known to the QML tooling as the base of the icon elements.
    QML_ANONYMOUS

public:
    explicit IconPictureItem(QQuickItem* parent = nullptr);

    // What the item shows at its size and its window's pixel ratio.
    PaintedIconPicture picture() const;
    // The image the item hands to the scene graph; null before it was polished, without room, or while
    // the item is turned or scaled.
    const QImage& shownImage() const { return image_; }
    // Whether the icon is painted on its own, as while the item is turned or scaled.
    bool paintsItself() const { return painted_ != nullptr; }

protected:
    // The icon the item shows at its current size; none unless a subclass says.
    virtual PaintedIcon icon() const { return {}; }
    // Tells the item that what icon() gives has changed.
    void lookChanged();

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    class Painted;

    bool transformed() const;

    Painted* painted_ = nullptr;
    // Drawn (or found) on the main thread as the item is polished, handed to the scene graph as it syncs.
    QImage image_;
    QSize frame_;
    bool imageChanged_ = false;
};

} // namespace vorlenk
