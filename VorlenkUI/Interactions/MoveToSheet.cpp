#include "VorlenkUI/Interactions/MoveToSheet.h"

#include "VorlenkUI/Commands/Actions/TouchCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include <QLocale>

namespace vorlenk {

QString MoveToSheet::title(qsizetype count) {
    if (count == 1)
        return uiText("menu.moveTo", "Move to");
    return uiText("moveSheet.titleMany", "Move %lld Tasks to")
        .replace(QLatin1String("%lld"), QLocale().toString(qint64(count)));
}

std::vector<MoveToSheet::Block> MoveToSheet::blocks(const MoveDestinations& destinations) {
    std::vector<Block> result;
    for (const MoveDestinations::ProjectGroup& group : destinations.projectGroups)
        if (!group.area) {
            if (!group.projects.empty())
                result.push_back({std::nullopt, group.projects});
            break;
        }
    for (const MoveDestination& area : destinations.areas) {
        const ID<Area>* areaId = area.kind.get<ID<Area>>();
        Block block{area, {}};
        for (const MoveDestinations::ProjectGroup& group : destinations.projectGroups)
            if (group.area && areaId && group.area->id.rawValue == areaId->rawValue) {
                block.projects = group.projects;
                break;
            }
        result.push_back(std::move(block));
    }
    return result;
}

std::vector<MoveToSheet::Section> MoveToSheet::sections(const WorkspaceStore& store) {
    const MoveDestinations destinations = MoveDestinations::make(store);
    std::vector<Section> result;
    Section lists;
    for (const MoveDestination& list : destinations.lists)
        lists.rows.push_back({list, std::nullopt});
    result.push_back(std::move(lists));
    for (const Block& block : blocks(destinations)) {
        Section section;
        if (block.area)
            section.rows.push_back(
                {*block.area,
                 ContainerRowLabel::make(block.area->title, ContainerRowLabel::Kind::forArea(), store)});
        for (const MoveDestination& project : block.projects)
            if (const ID<Project>* id = project.kind.get<ID<Project>>())
                section.rows.push_back(
                    {project, ContainerRowLabel::make(
                                  project.title,
                                  ContainerRowLabel::Kind::forProject(*id, block.area.has_value()), store)});
        result.push_back(std::move(section));
    }
    return result;
}

void MoveToSheet::choose(WorkspaceActions& actions, const std::vector<ID<TaskItem>>& taskIds,
                         const MoveDestination& destination) {
    actions.touch().move(taskIds, destination.kind.value);
}

void MoveToSheet::cancel(PresentationStore& presentation) {
    presentation.setMoveSheetTargets(std::nullopt);
}

} // namespace vorlenk
