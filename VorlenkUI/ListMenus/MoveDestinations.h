#pragma once

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/ListMenus/MoveDestination.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Every place tasks can be moved to, from the store's current snapshot: the seven GTD lists, the areas,
// and the open projects grouped by area (those without an area first). It does not depend on the
// tasks to move: the place that holds them is offered like any other. Main thread only.
struct MoveDestinations {
    struct ProjectGroup {
        std::optional<Area> area;
        std::vector<MoveDestination> projects;

        bool operator==(const ProjectGroup&) const = default;
    };

    // The projects without an area (only when there are any), then each area with its projects.
    struct Block {
        std::optional<MoveDestination> area;
        std::vector<MoveDestination> projects;
        bool operator==(const Block&) const = default;
    };

    std::vector<MoveDestination> lists;
    std::vector<MoveDestination> areas;
    std::vector<ProjectGroup> projectGroups;

    static MoveDestinations make(const WorkspaceStore& store);
    // "Move to" for one task; "Move <n> Tasks to" for any other count, none included.
    static QString title(qsizetype count);
    std::vector<Block> blocks() const;

    bool operator==(const MoveDestinations&) const = default;
};

} // namespace vorlenk
