#include "VorlenkCore/Lists/SidebarCounts.h"

#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <array>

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
    std::array<OutstandingCount, allGtdLists.size()> perList{};
    for (const auto& entry : tasks) {
        const TaskItem& task = item(entry);
        if (task.isCompleted)
            continue;
        const TaskItem* taskParent = parent ? parent(task) : nullptr;
        const quint32 bits = ListMembership::listBits(task, taskParent, today, dueSoonDays);
        if (bits == 0)
            continue;
        const bool overdue = SidebarCounts::isOverdue(task, today);
        for (const GtdList list : allGtdLists) {
            if (!(bits & ListMembership::bit(list)))
                continue;
            OutstandingCount& count = perList[size_t(list)];
            ++count.total;
            if (overdue)
                ++count.overdue;
        }
    }
    std::map<GtdList, OutstandingCount> counts;
    for (const GtdList list : allGtdLists) {
        if (perList[size_t(list)].total > 0)
            counts.emplace(list, perList[size_t(list)]);
    }
    return counts;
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
