#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/OutstandingCount.h"
#include "VorlenkCore/Lists/ProjectTaskTally.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskRows.h"
#include "VorlenkCore/Values/GtdList.h"

#include <QHash>
#include <functional>
#include <map>
#include <vector>

namespace vorlenk {

struct TaskItem;
struct Project;

// The sidebar's numbers: open tasks per GTD list and progress per project. Overdue here is strictly
// before today; the list filters' overdue switch also admits today.
struct SidebarCounts {
    using ParentLookup = std::function<const TaskItem*(const TaskItem&)>;

    // Open, with a due date strictly before today.
    static bool isOverdue(const TaskItem& task, const DayDate& today);
    // A task counts in every list that holds it; lists without tasks are absent.
    static std::map<GtdList, OutstandingCount> lists(const TaskRows& tasks, const DayDate& today,
                                                     qint64 dueSoonDays, const ParentLookup& parent);
    // The same over tasks held elsewhere.
    static std::map<GtdList, OutstandingCount> listsOf(const std::vector<const TaskItem*>& tasks,
                                                       const DayDate& today, qint64 dueSoonDays,
                                                       const ParentLookup& parent);
    // Tasks of active count as completed when they are; every logged task counts as completed. Headers,
    // templates and tasks without project are skipped.
    static QHash<ID<Project>, ProjectTaskTally> projects(const TaskRows& active, const TaskRows& logged,
                                                         const DayDate& today);
};

} // namespace vorlenk
