#include "VorlenkUI/ListMenus/MoveDestinations.h"

#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"

#include <QLocale>

namespace vorlenk {

namespace {

std::vector<MoveDestination> projectDestinations(const std::vector<Project>& projects) {
    std::vector<MoveDestination> destinations;
    for (const Project& project : projects)
        destinations.push_back({MoveDestination::Kind::project(project.id), project.name});
    return destinations;
}

} // namespace

MoveDestinations MoveDestinations::make(const WorkspaceStore& store) {
    MoveDestinations catalogue;
    for (const GtdList list : allGtdLists) {
        // Upcoming asks for a day before anything moves, hence its ellipsis.
        const QString title = list == GtdList::upcoming ? uiText("menu.moveTo.upcoming", "Upcoming…")
                                                        : GtdListAppearance::title(list);
        catalogue.lists.push_back({MoveDestination::Kind::list(list), title});
    }
    const std::vector<Area> areas = store.areas();
    for (const Area& area : areas)
        catalogue.areas.push_back({MoveDestination::Kind::area(area.id), area.name});
    const std::vector<Project> loose = store.projects(std::nullopt);
    if (!loose.empty())
        catalogue.projectGroups.push_back({std::nullopt, projectDestinations(loose)});
    for (const Area& area : areas) {
        const std::vector<Project> projects = store.projects(area.id);
        if (!projects.empty())
            catalogue.projectGroups.push_back({area, projectDestinations(projects)});
    }
    return catalogue;
}

QString MoveDestinations::title(qsizetype count) {
    if (count == 1)
        return uiText("menu.moveTo", "Move to");
    return uiText("moveSheet.titleMany", "Move %lld Tasks to")
        .replace(QLatin1String("%lld"), QLocale().toString(qint64(count)));
}

std::vector<MoveDestinations::Block> MoveDestinations::blocks() const {
    std::vector<Block> result;
    for (const MoveDestinations::ProjectGroup& group : projectGroups)
        if (!group.area) {
            if (!group.projects.empty())
                result.push_back({std::nullopt, group.projects});
            break;
        }
    for (const MoveDestination& area : areas) {
        const ID<Area>* areaId = area.kind.get<ID<Area>>();
        Block block{area, {}};
        for (const MoveDestinations::ProjectGroup& group : projectGroups)
            if (group.area && areaId && group.area->id.rawValue == areaId->rawValue) {
                block.projects = group.projects;
                break;
            }
        result.push_back(std::move(block));
    }
    return result;
}

} // namespace vorlenk
