/*
 * Builds the rows of the move sheet and passes on the user's choice. sections() asks the store for
 * the possible destinations, then emits the plain lists followed by one section per block, with
 * labels from ContainerRowLabel. Nothing is kept between calls.
 */
#include "VorlenkUI/Interactions/MoveToSheet.h"

#include "VorlenkUI/Commands/Actions/TouchCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include <QLocale>

namespace vorlenk {

QString MoveToSheet::title(qsizetype count) {
    return MoveDestinations::title(count);
}

std::vector<MoveToSheet::Block> MoveToSheet::blocks(const MoveDestinations& destinations) {
    return destinations.blocks();
}

std::vector<MoveToSheet::Section> MoveToSheet::sections(const WorkspaceStore& store) {
    const MoveDestinations destinations = MoveDestinations::make(store);
    std::vector<Section> result;
    Section lists;
    // Lists carry no container label. Their section is added even when it has no rows, so it is
    // always the first.
    for (const MoveDestination& list : destinations.lists)
        lists.rows.push_back({list, std::nullopt});
    result.push_back(std::move(lists));
    for (const Block& block : blocks(destinations)) {
        Section section;
        if (block.area)
            section.rows.push_back(
                {*block.area,
                 ContainerRowLabel::make(block.area->title, ContainerRowLabel::Kind::forArea(), store)});
        // A destination whose kind holds no project id is skipped. Projects are indented only when
        // their block has an area, whose row then stands above them.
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

void MoveToSheet::choose(TouchCommands& touch, const std::vector<ID<TaskItem>>& taskIds,
                         const MoveDestination& destination) {
    touch.move(taskIds, destination.kind.value);
}

void MoveToSheet::cancel(PresentationStore& presentation) {
    // Clearing the targets is all that cancelling does; no task is moved.
    presentation.setMoveSheetTargets(std::nullopt);
}

} // namespace vorlenk
