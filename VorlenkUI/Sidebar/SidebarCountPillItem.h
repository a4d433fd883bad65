#pragma once

#include "VorlenkUI/Design/Icons/SharedPictureItem.h"
#include "VorlenkUI/Sidebar/CountPillSegments.h"
#include "VorlenkUI/Sidebar/SidebarCountPillPicture.h"

#include <QColor>
#include <QFont>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vorlenk {

// A row's count pill in the view, as one image of its picture that pills looking alike share: a sidebar
// shows a pill on most of its rows, and as items of their own its capsule, segments, rules and numbers
// would be half a dozen items a row for every frame to walk. Its implicit size is the picture's.
// Main thread only.
// The base is named with its namespace, as the QML tooling matches base types by their full name.
class SidebarCountPillItem : public vorlenk::SharedPictureItem {
    Q_OBJECT
    QML_ELEMENT
    // The sidebar model's segments: "text" and "kind" of each.
    Q_PROPERTY(QVariantList segments READ segments WRITE setSegments NOTIFY changed)
    // The same from the Lists sidebar's rows.
    Q_PROPERTY(vorlenk::CountPillSegments pill READ pill WRITE setPill NOTIFY changed)
    // There is something to show.
    Q_PROPERTY(bool hasSegments READ hasSegments NOTIFY changed)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY changed)
    Q_PROPERTY(QColor base READ base WRITE setBase NOTIFY changed)
    Q_PROPERTY(QColor ink READ ink WRITE setInk NOTIFY changed)
    Q_PROPERTY(QColor highlight READ highlight WRITE setHighlight NOTIFY changed)

public:
    explicit SidebarCountPillItem(QQuickItem* parent = nullptr);

    QVariantList segments() const;
    void setSegments(const QVariantList& segments);
    CountPillSegments pill() const { return {picture_.segments}; }
    void setPill(const CountPillSegments& pill);
    bool hasSegments() const { return !picture_.segments.isEmpty(); }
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
    QImage lookImage() const override { return picture().image(); }

private:
    void lookChanged();

    SidebarCountPillPicture picture_;
};

} // namespace vorlenk
