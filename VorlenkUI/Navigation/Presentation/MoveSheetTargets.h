#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <vector>

namespace vorlenk {

// The tasks the Move sheet offers to move.
struct MoveSheetTargets {
    std::vector<ID<TaskItem>> taskIds{};
    bool operator==(const MoveSheetTargets&) const = default;
};

} // namespace vorlenk
