#include "VorlenkUI/Shell/SidebarEntry.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Model/GtdListAppearance.h"

namespace vorlenk {

std::vector<SidebarEntry> SidebarEntry::listsView(const WorkspaceStore& store) {
    std::vector<SidebarEntry> entries;
    for (GtdList list : allGtdLists)
        entries.push_back({SidebarItem::list(list), GtdListAppearance::title(list), store.count(list), 0});
    const auto addProjects = [&](const std::optional<ID<Area>>& area, int depth) {
        for (const Project& project : store.projects(area))
            entries.push_back({SidebarItem::project(project.id), project.name,
                               store.openTaskCountInProject(project.id), depth});
    };
    addProjects(std::nullopt, 0);
    for (const Area& area : store.areas()) {
        entries.push_back({SidebarItem::area(area.id), area.name, 0, 0});
        addProjects(area.id, 1);
    }
    return entries;
}

} // namespace vorlenk
