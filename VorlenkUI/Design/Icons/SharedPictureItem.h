#pragma once

#include <QImage>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// An item of the views that shows one picture many items show alike (a completion ring, a count pill) as
// the image a picture store hands out: drawn or found on the main thread as the item is polished, handed
// to the scene graph as it syncs, its texture made again only when the image is another one. A subclass
// gives the image of its look and asks for a polish when the look changes. Main thread only.
class SharedPictureItem : public QQuickItem {
    Q_OBJECT
    // Known to the QML tooling as the base of the picture elements.
    QML_ANONYMOUS

public:
    explicit SharedPictureItem(QQuickItem* parent = nullptr);

protected:
    // The image of the item's look at its window's pixel ratio; none unless a subclass says.
    virtual QImage lookImage() const { return {}; }
    // The pixel ratio the look is drawn at: its window's.
    double devicePixelRatio() const;

    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QImage image_;
    bool imageChanged_ = false;
};

} // namespace vorlenk
