#pragma once

#include "VorlenkCore/Gtd/TaskPatch.h"
#include "VorlenkCore/Lists/Grouping/StatusGroupDescriptor.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <functional>
#include <map>
#include <vector>

namespace vorlenk {

// Active, Upcoming and Someday: the groups of a status-grouped page (tags, collections), the rule that
// puts a task in one, and the patches that move a task into one.
struct StatusGroups {
    // A task's parent, or null when it has none or it is not at hand.
    using ParentLookup = std::function<const TaskItem*(const TaskItem&)>;
    using ChildrenLookup = std::function<std::vector<TaskItem>(const ID<TaskItem>&)>;
    using CollapsedLookup = std::function<bool(const ID<TaskItem>&)>;
    using ChildRowsLookup = std::function<TaskRows(const ID<TaskItem>&)>;

    // Active, Upcoming, Someday, in display order.
    static const std::vector<StatusGroupDescriptor>& all();
    static const StatusGroupDescriptor& descriptor(StatusGroupID id);
    // The index in all().
    static int position(StatusGroupID id);

    // A subtask of an Upcoming or Someday parent is carried into the parent's group.
    static bool isCarriedByParent(const TaskItem& task, const TaskItem* parent, const DayDate& today);
    // Someday first, then a start after today, else Active; completion and due dates play no part.
    static StatusGroupID classify(const TaskItem& task, const TaskItem* parent, const DayDate& today);
    // Header rows in no group; only groups that received a task; input order within each.
    static std::map<StatusGroupID, std::vector<TaskItem>>
    partition(const std::vector<TaskItem>& tasks, const ParentLookup& parent, const DayDate& today);
    // Children of the given (expanded, top-level) tasks that fall into another group than their parent,
    // each once; only direct children are looked at.
    static std::vector<TaskItem> offGroupChildren(const std::vector<TaskItem>& tasks,
                                                  const ChildrenLookup& children,
                                                  const CollapsedLookup& isCollapsed, const DayDate& today);
    // The same two over shared rows: each task is read where it is and its row shared, never copied.
    static std::map<StatusGroupID, TaskRows> partitionRows(const TaskRows& tasks, const ParentLookup& parent,
                                                           const DayDate& today);
    static TaskRows offGroupChildRows(const TaskRows& tasks, const ChildRowsLookup& children,
                                      const CollapsedLookup& isCollapsed, const DayDate& today);

    // Moving into Upcoming needs a date (see upcomingTransition), so that target changes nothing.
    static TaskPatch transition(const TaskItem& task, StatusGroupID into, const DayDate& today);
    static TaskPatch upcomingTransition(const TaskItem& task, const DayDate& startDate, const DayDate& today);
    // A patch that would leave the task without any status flag also makes it Anytime.
    static TaskPatch ensuringStatus(TaskPatch patch, const TaskItem& task);
};

} // namespace vorlenk
