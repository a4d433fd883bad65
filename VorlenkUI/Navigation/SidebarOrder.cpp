/*
 * Flattens the lists, projects and areas into the sidebar's top-to-bottom order. The store
 * overload gathers the projects into one vector and leaves grouping and collapsing to the other.
 */
#include "VorlenkUI/Navigation/SidebarOrder.h"

namespace vorlenk {

std::vector<SidebarItem> SidebarOrder::items(const WorkspaceStore& store,
                                             const QSet<ID<Area>>& collapsedAreas) {
    const std::vector<Area> areas = store.areas();
    std::vector<Project> projects = store.projects(std::nullopt);
    for (const Area& area : areas) {
        const std::vector<Project> inArea = store.projects(area.id);
        projects.insert(projects.end(), inArea.cbegin(), inArea.cend());
    }
    return items(areas, projects, collapsedAreas);
}

// With area A collapsed, area B open, and projects P (no area), Q (in B) and R (in A), the rows
// after the lists are P, A, B, Q.
std::vector<SidebarItem> SidebarOrder::items(const std::vector<Area>& areas,
                                             const std::vector<Project>& projects,
                                             const QSet<ID<Area>>& collapsedAreas) {
    std::vector<SidebarItem> result;
    for (GtdList list : allGtdLists)
        result.push_back(SidebarItem::list(list));
    for (const Project& project : projects)
        if (!project.areaId)
            result.push_back(SidebarItem::project(project.id));
    for (const Area& area : areas) {
        result.push_back(SidebarItem::area(area.id));
        if (collapsedAreas.contains(area.id))
            continue;
        // An empty areaId never equals an id, so projects placed above the areas are not repeated
        // here.
        for (const Project& project : projects)
            if (project.areaId == area.id)
                result.push_back(SidebarItem::project(project.id));
    }
    return result;
}

} // namespace vorlenk
