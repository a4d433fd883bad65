#pragma once

#include "VorlenkCore/Ranks/RankPosition.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkUI/Navigation/AppView.h"

#include <QList>
#include <QString>
#include <optional>
#include <vector>

namespace vorlenk {

class CollectionCommands;
class CommandContext;
class TagCommands;
struct SidebarItem;

// The sidebar items of one window: making projects and areas, naming them in place, their cue and details,
// and their order in the sidebar.
class SidebarItemCommands {
public:
    SidebarItemCommands(CommandContext& context, TagCommands& tags, CollectionCommands& collections)
        : context_(context), tags_(tags), collections_(collections) {}

    std::optional<ID<Area>> areaOfCurrentItem() const;
    // An empty project in the area (else the focused area, else the current item's), renamed in place.
    void newProject(const std::optional<ID<Area>>& areaId);
    std::optional<ID<Project>> createProject(const QString& name, const std::optional<ID<Area>>& areaId);
    void commitPendingNewItem(const QString& name);
    void cancelPendingNewItem();
    // A blank name keeps the old one; a project or area that never had one gets the untitled name.
    void renameSidebarItem(const SidebarItem& item, const QString& name);
    // Ends an inline rename as if nothing was typed: an item that never had a name gets the untitled one.
    void endInlineRename();
    void setAreaCue(const ID<Area>& areaId, const std::optional<QString>& color);
    void toggleAreaDetails(const ID<Area>& areaId);

    // Sidebar order. Projects dropped on a project join its area, above or below it.
    void reorderProjects(const std::vector<ID<Project>>& ids, const Project& target, bool topEdge);
    // Where areas moved to the destination offset of the shown list land; none when that place is one of
    // the moved areas themselves.
    static std::optional<RankPosition<ID<Area>>> areaMovePosition(const std::vector<ID<Area>>& all,
                                                                  const std::vector<ID<Area>>& moving,
                                                                  qsizetype destination);
    void moveAreas(const QList<qsizetype>& offsets, const std::vector<Area>& shown, qsizetype destination);
    void show(AppView view);

private:
    CommandContext& context_;
    TagCommands& tags_;
    CollectionCommands& collections_;
};

} // namespace vorlenk
