#pragma once

#include "VorlenkUI/Interactions/ContainerRowLabel.h"
#include "VorlenkUI/ListMenus/MoveDestinations.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"

#include <QString>
#include <vector>

namespace vorlenk {

class TouchCommands;
class WorkspaceStore;

// The sheet a touch layout shows to send tasks to another place: the seven lists, then a block of the
// projects without an area (only when there are any), then a block per area, headed by the area's row,
// with its projects nested under it. Nothing is left out, not even the place the tasks are in now.
// Choosing a destination moves the tasks through the command layer, which also closes the sheet (for
// Upcoming it opens the date popover instead). The desktop offers the same destinations through the
// list's "Move to" menus and does not present it.
struct MoveToSheet {
    using Block = MoveDestinations::Block;
    struct Row {
        MoveDestination destination;
        // Projects and areas; none for a list, which shows its own glyph.
        std::optional<ContainerRowLabel> label;
        bool operator==(const Row&) const = default;
    };
    struct Section {
        std::vector<Row> rows;
        bool operator==(const Section&) const = default;
    };

    // "Move to" for one task; "Move <n> Tasks to" for any other count, none included.
    static QString title(qsizetype count);
    static std::vector<Block> blocks(const MoveDestinations& destinations);
    // The sheet's sections: the lists, then one per block.
    static std::vector<Section> sections(const WorkspaceStore& store);
    // Moves the tasks to the destination.
    static void choose(TouchCommands& touch, const std::vector<ID<TaskItem>>& taskIds,
                       const MoveDestination& destination);
    // Closes the sheet without moving anything.
    static void cancel(PresentationStore& presentation);
};

} // namespace vorlenk
