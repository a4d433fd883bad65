/*
 * Sorts tasks into status groups and builds the patches that move them between groups. Everything
 * rests on one ordered table of descriptors: a task's own group is the first descriptor that
 * matches it, and classify() puts the parent's group in its place when the parent carries the
 * subtask. The partition and off-group functions apply that rule to whole pages, once over copied
 * tasks and once over shared rows, and should give the same grouping in both forms. The
 * transitions change just the fields that decide the group.
 */
#include "VorlenkCore/Lists/Grouping/StatusGroups.h"

#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QSet>
#include <algorithm>
#include <limits>

namespace vorlenk {

namespace {

// The table order is for display, while precedence decides the match. Active matches every task,
// so it needs the highest precedence to be tried last. A Someday task that starts tomorrow matches
// all three and lands in Someday, because 0 is tried before 1 and the maximum.
std::vector<StatusGroupDescriptor> makeAll() {
    return {
        {StatusGroupID::active, std::numeric_limits<qint64>::max(), std::nullopt, false,
         [](const TaskItem&, const DayDate&) { return true; }},
        {StatusGroupID::upcoming, 1, GtdList::upcoming, true,
         [](const TaskItem& task, const DayDate& today) {
             return task.startDate && *task.startDate > today;
         }},
        {StatusGroupID::someday, 0, GtdList::someday, false,
         [](const TaskItem& task, const DayDate&) { return task.isInSomedayMaybe; }},
    };
}

// The descriptors in ascending precedence, stable: Someday, Upcoming, Active.
const std::vector<const StatusGroupDescriptor*>& classificationOrder() {
    // The pointers refer to the static table in all(), which stays unchanged after it is built, so
    // they remain valid.
    static const std::vector<const StatusGroupDescriptor*> order = [] {
        std::vector<const StatusGroupDescriptor*> sorted;
        for (const StatusGroupDescriptor& descriptor : StatusGroups::all()) {
            sorted.push_back(&descriptor);
        }
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto* a, const auto* b) { return a->precedence < b->precedence; });
        return sorted;
    }();
    return order;
}

// Looks at the task alone; carrying by a parent is added in classify().
StatusGroupID ownGroup(const TaskItem& task, const DayDate& today) {
    for (const StatusGroupDescriptor* descriptor : classificationOrder()) {
        if (descriptor->matches(task, today)) {
            return descriptor->id;
        }
    }
    return StatusGroupID::active;
}

// A start date is not a status here, so a task with nothing but a date still counts as having
// none.
bool hasAnyStatus(const TaskItem& task) {
    return task.isInInbox || task.isInToday || task.isAnytime || task.isInSomedayMaybe || task.isWaitingFor ||
           task.isDelegated;
}

} // namespace

const std::vector<StatusGroupDescriptor>& StatusGroups::all() {
    static const std::vector<StatusGroupDescriptor> descriptors = makeAll();
    return descriptors;
}

// The id needs a descriptor in the table, as the index is not checked.
const StatusGroupDescriptor& StatusGroups::descriptor(StatusGroupID id) {
    return all()[size_t(position(id))];
}

int StatusGroups::position(StatusGroupID id) {
    const auto& descriptors = all();
    const auto found =
        std::find_if(descriptors.cbegin(), descriptors.cend(),
                     [id](const StatusGroupDescriptor& descriptor) { return descriptor.id == id; });
    // Equals the size of all() when no descriptor has this id.
    return int(found - descriptors.cbegin());
}

// The parent is judged by its own group, so carrying reaches one level and a grandparent has no
// say. Under an Active parent the subtask is judged by itself: one starting tomorrow goes to
// Upcoming even though its parent stays in Active.
bool StatusGroups::isCarriedByParent(const TaskItem& task, const TaskItem* parent, const DayDate& today) {
    return task.parentId && parent && ownGroup(*parent, today) != StatusGroupID::active;
}

StatusGroupID StatusGroups::classify(const TaskItem& task, const TaskItem* parent, const DayDate& today) {
    return isCarriedByParent(task, parent, today) ? ownGroup(*parent, today) : ownGroup(task, today);
}

std::map<StatusGroupID, std::vector<TaskItem>> StatusGroups::partition(const std::vector<TaskItem>& tasks,
                                                                       const ParentLookup& parent,
                                                                       const DayDate& today) {
    std::map<StatusGroupID, std::vector<TaskItem>> groups;
    for (const TaskItem& task : tasks) {
        if (task.type == TaskType::header) {
            continue;
        }
        const TaskItem* taskParent = parent ? parent(task) : nullptr;
        groups[classify(task, taskParent, today)].push_back(task);
    }
    return groups;
}

std::vector<TaskItem> StatusGroups::offGroupChildren(const std::vector<TaskItem>& tasks,
                                                     const ChildrenLookup& children,
                                                     const CollapsedLookup& isCollapsed,
                                                     const DayDate& today) {
    std::vector<TaskItem> result;
    if (tasks.empty() || !children) {
        return result;
    }
    // Starts with the listed tasks, so a child that already has its own place on the page is not
    // added again.
    QSet<ID<TaskItem>> seen;
    for (const TaskItem& task : tasks) {
        seen.insert(task.id);
    }
    for (const TaskItem& task : tasks) {
        // A collapsed task shows no children, so none are pulled out of it. Without a collapse
        // look-up every task counts as expanded.
        if (task.parentId || task.type == TaskType::header || (isCollapsed && isCollapsed(task.id))) {
            continue;
        }
        const StatusGroupID group = ownGroup(task, today);
        for (const TaskItem& child : children(task.id)) {
            if (seen.contains(child.id)) {
                continue;
            }
            // Differs only under an Active parent when the child names a parent, because an
            // Upcoming or Someday parent carries such a child into its own group.
            if (classify(child, &task, today) != group) {
                seen.insert(child.id);
                result.push_back(child);
            }
        }
    }
    return result;
}

std::map<StatusGroupID, TaskRows>
StatusGroups::partitionRows(const TaskRows& tasks, const ParentLookup& parent, const DayDate& today) {
    std::map<StatusGroupID, TaskRows> groups;
    for (const TaskRows::Row& row : tasks.rows()) {
        const TaskItem& task = *row;
        if (task.type == TaskType::header) {
            continue;
        }
        const TaskItem* taskParent = parent ? parent(task) : nullptr;
        groups[classify(task, taskParent, today)].push_back(row);
    }
    return groups;
}

TaskRows StatusGroups::offGroupChildRows(const TaskRows& tasks, const ChildRowsLookup& children,
                                         const CollapsedLookup& isCollapsed, const DayDate& today) {
    TaskRows result;
    if (tasks.empty() || !children) {
        return result;
    }
    // The ids already listed are gathered only once a child in another group turns up, which on most
    // pages none does.
    QSet<ID<TaskItem>> seen;
    bool seenGathered = false;
    for (const TaskItem& task : tasks) {
        if (task.parentId || task.type == TaskType::header || (isCollapsed && isCollapsed(task.id))) {
            continue;
        }
        const StatusGroupID group = ownGroup(task, today);
        const TaskRows found = children(task.id);
        for (const TaskRows::Row& child : found.rows()) {
            // The group test comes before the duplicate test, unlike in offGroupChildren(), so
            // that ids are hashed only for children that could be added. The result is the same.
            if (classify(*child, &task, today) == group) {
                continue;
            }
            // Must be filled before the first look-up below; otherwise a child that is itself
            // listed would be added a second time.
            if (!seenGathered) {
                seen.reserve(qsizetype(tasks.size()));
                for (const TaskItem& listed : tasks) {
                    seen.insert(listed.id);
                }
                seenGathered = true;
            }
            if (!seen.contains(child->id)) {
                seen.insert(child->id);
                result.push_back(child);
            }
        }
    }
    return result;
}

TaskPatch StatusGroups::ensuringStatus(TaskPatch patch, const TaskItem& task) {
    // The patch is tried on a copy, since what counts is the flags after the change. For a task
    // whose only flag is Someday, a patch clearing it leaves none, so Anytime is set.
    TaskItem patched = task;
    patch.apply(patched);
    if (!hasAnyStatus(patched)) {
        patch.isAnytime = true;
    }
    return patch;
}

TaskPatch StatusGroups::transition(const TaskItem& task, StatusGroupID into, const DayDate& today) {
    switch (into) {
    case StatusGroupID::active: {
        TaskPatch patch;
        if (task.isInSomedayMaybe) {
            patch.isInSomedayMaybe = false;
        }
        // A later start would still classify the task as Upcoming, so it is cleared. With today
        // the 10th, a start on the 12th goes and one on the 10th stays.
        if (task.startDate && *task.startDate > today) {
            patch.startDate = FieldChange<DayDate>::set(std::nullopt);
        }
        return ensuringStatus(patch, task);
    }
    case StatusGroupID::upcoming:
        return TaskPatch{};
    case StatusGroupID::someday: {
        TaskPatch patch = GtdTransitions::applyStatus(GtdStatus::somedayMaybe, task.startDate, today);
        // Replaces whatever start date change applyStatus() produced.
        patch.startDate = FieldChange<DayDate>::set(std::nullopt);
        return patch;
    }
    }
    return TaskPatch{};
}

TaskPatch StatusGroups::upcomingTransition(const TaskItem& task, const DayDate& startDate,
                                           const DayDate& today) {
    TaskPatch patch = GtdTransitions::applyDeferDate(startDate, today);
    // Someday is tried before Upcoming, so with the flag left on the new start date would not move
    // the task.
    if (task.isInSomedayMaybe) {
        patch.isInSomedayMaybe = false;
    }
    return ensuringStatus(patch, task);
}

} // namespace vorlenk
