#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkUI/Navigation/ViewPage.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class NavigationStore;
class WorkspaceActions;

// The details panel above an area page's list: the title and hint of the area's cue colour over the cue
// picker (swatches, a custom colour and "No Cue"), shown while the window has the area's details open.
// Picking writes the cue through the command layer and leaves the panel open; nothing else here changes
// data. The panel's content takes no area cue tint. Main thread only.
class AreaDetailsHeader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its page")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString areaKey READ areaKey NOTIFY changed)
    // The area's cue as stored (empty for none), so the picker's marks follow a pick.
    Q_PROPERTY(QString cue READ cue NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    // What the cue picker shows, under the names the sidebar's picker uses.
    Q_PROPERTY(QVariantMap texts READ texts CONSTANT)
    Q_PROPERTY(QVariantList cueRows READ cueRows CONSTANT)

public:
    AreaDetailsHeader(ViewPage page, WorkspaceActions& actions, NavigationStore& navigation,
                      QObject* parent = nullptr);

    // The area whose panel an item's page shows: an area page's area while its details are open.
    static std::optional<ID<Area>> shownArea(const std::optional<SidebarItem>& item,
                                             const QSet<ID<Area>>& expanded);

    std::optional<ID<Area>> area() const { return area_; }
    bool shown() const { return area_.has_value(); }
    QString areaKey() const { return area_ ? area_->rawValue : QString(); }
    QString cue() const { return cue_; }
    static QString title();
    static QString hint();
    static QVariantMap texts();
    static QVariantList cueRows();

    // The picker's choices, for the area named by its key.
    Q_INVOKABLE bool cueSelected(const QString& key, const QString& hex) const;
    Q_INVOKABLE void chooseCue(const QString& key, const QString& hex);
    Q_INVOKABLE void clearCue(const QString& key);
    Q_INVOKABLE void pickCustomCue(const QString& key, const QColor& color);

    void refresh();

signals:
    void changed();

private:
    std::optional<ID<Area>> liveArea(const QString& key) const;

    ViewPage page_;
    WorkspaceActions& actions_;
    NavigationStore& navigation_;
    std::optional<ID<Area>> area_;
    QString cue_;
};

} // namespace vorlenk
