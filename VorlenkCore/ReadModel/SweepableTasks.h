#pragma once

#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <memory>
#include <vector>

namespace vorlenk {

// The tasks a Logbook sweep may take, asked for after every commit by the menus: the completed rows not
// yet logged are followed from one snapshot to the next through the rows that changed, and only their
// parents and subtasks are looked up, so a commit costs the rows it changed, not a walk of every task.
class SweepableTasks {
public:
    // Those of the indexes' snapshot: equal to LogbookQuery::sweepableTasks of its live tasks.
    std::vector<TaskItem> of(const std::shared_ptr<const WorkspaceIndexes>& indexes);

private:
    // The snapshot the candidates were kept from, which holds their rows.
    std::shared_ptr<const WorkspaceSnapshot> snapshot_;
    TaskRows candidates_;
};

} // namespace vorlenk
