#pragma once

#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

// One task row of a list page. A context parent is shown only above its listed subtasks and is not
// itself a member of the list.
struct DisplayRow {
    TaskItem task;
    bool isContextParent = false;

    const ID<TaskItem>& id() const { return task.id; }

    bool operator==(const DisplayRow& other) const = default;
};

} // namespace vorlenk
