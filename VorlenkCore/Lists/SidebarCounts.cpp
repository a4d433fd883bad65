#include "VorlenkCore/Lists/SidebarCounts.h"

#include "VorlenkCore/Lists/ListTally.h"
#include "VorlenkCore/Lists/ProjectTallies.h"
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
    ProjectTallies tallies(today);
    for (const TaskItem& task : active)
        tallies.add(task, false);
    for (const TaskItem& task : logged)
        tallies.add(task, true);
    return tallies.tallies();
}

} // namespace vorlenk
