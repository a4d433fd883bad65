#pragma once

#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdStatus.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Where pasted or imported tasks go: their status, project and area, after the given siblings.
struct PasteDestination {
    GtdStatus status = GtdStatus::inbox;
    std::optional<ID<Project>> projectId{};
    std::optional<ID<Area>> areaId{};
    std::vector<TaskItem> siblings{};
};

} // namespace vorlenk
