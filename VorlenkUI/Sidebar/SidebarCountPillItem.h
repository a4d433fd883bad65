#pragma once

#include "VorlenkUI/Sidebar/SidebarCountPillPicture.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// A row's count pill in the view, as one image of its picture that pills looking alike share: a sidebar
// shows a pill on most of its rows, and as items of their own its capsule, segments, rules and numbers
// would be half a dozen items a row for every frame to walk. Its implicit size is the picture's.
// Main thread only.
class SidebarCountPillItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The sidebar model's segments: "text" and "kind" of each.
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(QColor base READ base WRITE setBase NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY changed)
    Q_PROPERTY(QColor highlight READ highlight WRITE setHighlight NOTIFY changed)

public:
    explicit SidebarCountPillItem(QQuickItem* parent = nullptr);

    QVariantList segments() const { return segments_; }
    void setSegments(const QVariantList& segments);
    QFont font() const { return picture_.font; }
    void setFont(const QFont& font);
    QColor base() const { return picture_.base; }
    void setBase(const QColor& base);
    QColor ink() const { return picture_.ink; }
    void setInk(const QColor& ink);
    QColor highlight() const { return picture_.highlight; }
    void setHighlight(const QColor& highlight);

    // What the item shows at its window's pixel ratio.
    SidebarCountPillPicture picture() const;

signals:
    void changed();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void lookChanged();

    QVariantList segments_;
    SidebarCountPillPicture picture_;
    // Drawn (or found) on the main thread as the item is polished, handed to the scene graph as it syncs.
    QImage image_;
    bool imageChanged_ = false;
};

} // namespace vorlenk
