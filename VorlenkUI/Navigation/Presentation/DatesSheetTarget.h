#pragma once

#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

// The task whose dates sheet is open.
struct DatesSheetTarget {
    ID<TaskItem> taskId;
    bool operator==(const DatesSheetTarget&) const = default;
};

} // namespace vorlenk
