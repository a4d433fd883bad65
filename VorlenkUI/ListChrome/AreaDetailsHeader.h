#pragma once

#include "VorlenkCore/Records/Area.h"
#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/Sidebar/AreaCueChoices.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class CommandContext;
class WindowNavigation;
class SidebarItemCommands;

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
    // The cue picker, for the shown area by its key.
    Q_PROPERTY(vorlenk::AreaCueChoices* cues READ cues CONSTANT)

public:
    AreaDetailsHeader(ViewPage page, CommandContext& context, SidebarItemCommands& items,
                      WindowNavigation& navigation, QObject* parent = nullptr);

    // The area whose panel an item's page shows: an area page's area while its details are open.
    static std::optional<ID<Area>> shownArea(const std::optional<SidebarItem>& item,
                                             const QSet<ID<Area>>& expanded);

    std::optional<ID<Area>> area() const { return area_; }
    bool shown() const { return area_.has_value(); }
    QString areaKey() const { return area_ ? area_->rawValue.toString() : QString(); }
    QString cue() const { return cue_; }
    static QString title();
    static QString hint();
    AreaCueChoices* cues() { return &cues_; }

    void refresh();

signals:
    void changed();

private:
    // The shown area when the key names it.
    std::optional<Area> liveArea(const QString& key) const;

    ViewPage page_;
    CommandContext& context_;
    WindowNavigation& navigation_;
    std::optional<ID<Area>> area_;
    QString cue_;
    AreaCueChoices cues_;
};

} // namespace vorlenk
