#pragma once

#include "VorlenkCore/Lists/Grouping/DisplayRow.h"
#include "VorlenkCore/Records/SharedTask.h"

namespace vorlenk {

// A display row that reads its task through the snapshot's shared row, so a page of thousands of rows
// copies no task. Equal to a display row of the same task and flag.
struct SharedDisplayRow {
    SharedTask task;
    bool isContextParent = false;

    const ID<TaskItem>& id() const { return task->id; }
    DisplayRow plain() const { return DisplayRow{*task, isContextParent}; }

    bool operator==(const SharedDisplayRow& other) const = default;
};

} // namespace vorlenk
