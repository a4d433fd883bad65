#include "VorlenkCore/Lists/SidebarCounts.h"

#include "VorlenkCore/Lists/ListMembership.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

bool SidebarCounts::isOverdue(const TaskItem& task, const DayDate& today) {
    return !task.isCompleted && task.dueDate && *task.dueDate < today;
}

std::map<GtdList, OutstandingCount> SidebarCounts::lists(const std::vector<TaskItem>& tasks,
                                                         const DayDate& today, qint64 dueSoonDays,
                                                         const ParentLookup& parent) {
    std::map<GtdList, OutstandingCount> counts;
    for (const TaskItem& task : tasks) {
        if (task.isCompleted) {
            continue;
        }
        const bool overdue = isOverdue(task, today);
        const TaskItem* taskParent = parent ? parent(task) : nullptr;
        for (const GtdList list : ListMembership::lists(task, taskParent, today, dueSoonDays)) {
            OutstandingCount& count = counts[list];
            ++count.total;
            if (overdue) {
                ++count.overdue;
            }
        }
    }
    return counts;
}

QHash<ID<Project>, ProjectTaskTally> SidebarCounts::projects(const std::vector<TaskItem>& active,
                                                             const std::vector<TaskItem>& logged,
                                                             const DayDate& today) {
    QHash<ID<Project>, ProjectTaskTally> tallies;
    const auto count = [&](const TaskItem& task, bool completed) {
        if (!task.projectId || task.type == TaskType::header || task.isTemplate) {
            return;
        }
        ProjectTaskTally& tally = tallies[*task.projectId];
        ++tally.total;
        if (completed) {
            ++tally.completed;
        } else if (isOverdue(task, today)) {
            ++tally.overdue;
        }
    };
    for (const TaskItem& task : active) {
        count(task, task.isCompleted);
    }
    for (const TaskItem& task : logged) {
        count(task, true);
    }
    return tallies;
}

} // namespace vorlenk
