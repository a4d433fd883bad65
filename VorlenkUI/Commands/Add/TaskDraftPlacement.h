#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureLocation.h"
#include "VorlenkCore/Values/GtdStatus.h"
#include "VorlenkUI/Commands/DropTarget.h"

#include <QString>
#include <optional>

namespace vorlenk {

// Where the add control dropped a draft, and the status and container the drop gave it.
struct TaskDraftPlacement {
    DropTarget target;
    GtdStatus status = GtdStatus::inbox;
    std::optional<CaptureLocation> container{};
    // For a drop that nests under a row: that row's title.
    std::optional<QString> parentTitle{};

    bool operator==(const TaskDraftPlacement&) const = default;
};

} // namespace vorlenk
