#include "VorlenkCore/Lists/ProjectTallies.h"

#include "VorlenkCore/Lists/SidebarCounts.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

void ProjectTallies::apply(const TaskItem& task, bool logged, qint64 sign) {
    if (!task.projectId || task.type == TaskType::header || task.isTemplate)
        return;
    const auto found = tallies_.find(*task.projectId);
    ProjectTaskTally& tally = found == tallies_.end() ? tallies_[*task.projectId] : *found;
    tally.total += sign;
    if (logged || task.isCompleted)
        tally.completed += sign;
    else if (SidebarCounts::isOverdue(task, today_))
        tally.overdue += sign;
    if (tally.total == 0)
        tallies_.remove(*task.projectId);
}

} // namespace vorlenk
