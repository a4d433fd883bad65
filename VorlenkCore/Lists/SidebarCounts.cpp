#include "VorlenkCore/Lists/SidebarCounts.h"

#include "VorlenkCore/Lists/ListTally.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

bool SidebarCounts::isOverdue(const TaskItem& task, const DayDate& today) {
    return !task.isCompleted && task.dueDate && *task.dueDate < today;
}

namespace {

const TaskItem& item(const TaskItem& task) {
    return task;
}

const TaskItem& item(const TaskItem* task) {
    return *task;
}

// Counted per list in a flat array, one membership test per task.
template <class Tasks>
std::map<GtdList, OutstandingCount> countLists(const Tasks& tasks, const DayDate& today, qint64 dueSoonDays,
                                               const SidebarCounts::ParentLookup& parent) {
    ListTally tally(today, dueSoonDays);
    for (const auto& entry : tasks) {
        const TaskItem& task = item(entry);
        // A completed task counts nowhere, so its parent is not looked up.
        if (!task.isCompleted)
            tally.add(task, parent ? parent(task) : nullptr);
    }
    return tally.counts();
}

} // namespace

std::map<GtdList, OutstandingCount> SidebarCounts::lists(const TaskRows& tasks, const DayDate& today,
                                                         qint64 dueSoonDays, const ParentLookup& parent) {
    return countLists(tasks, today, dueSoonDays, parent);
}

std::map<GtdList, OutstandingCount> SidebarCounts::listsOf(const std::vector<const TaskItem*>& tasks,
                                                           const DayDate& today, qint64 dueSoonDays,
                                                           const ParentLookup& parent) {
    return countLists(tasks, today, dueSoonDays, parent);
}

QHash<ID<Project>, ProjectTaskTally> SidebarCounts::projects(const TaskRows& active, const TaskRows& logged,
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
