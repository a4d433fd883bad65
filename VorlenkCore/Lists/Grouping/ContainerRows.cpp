#include "VorlenkCore/Lists/Grouping/ContainerRows.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk::ContainerRows {

namespace {

// Membership as a top-level task: the containers below only ever take top-level rows.
bool inList(const TaskItem& task, GtdList list, const DayDate& today, qint64 dueSoonDays) {
    return ListMembership::contains(task, list, nullptr, today, dueSoonDays);
}

// The loose tasks of a page. On Today the tasks that are there only because they are due have a
// container of their own, so the two never share a task.
bool isUncategorizedRow(const TaskItem& task, const GtdTransitions::ViewContext& view, const DayDate& today,
                        qint64 dueSoonDays) {
    if (!view.activeList)
        return true;
    if (!inList(task, *view.activeList, today, dueSoonDays))
        return false;
    return *view.activeList != GtdList::today || !ListMembership::isTodayDueOnly(task, today, dueSoonDays);
}

} // namespace

bool isRow(const ContainerKey& container, const TaskItem& task, const GtdTransitions::ViewContext& view,
           const DayDate& today, qint64 dueSoonDays) {
    // Subtask groups are the only containers whose rows are not top-level.
    if (const auto* key = std::get_if<ContainerKey::Subtasks>(&container.value))
        return task.parentId == key->parentId;
    if (task.parentId)
        return false;
    return std::visit(
        Overloaded{
            [&](const ContainerKey::Project& key) { return task.projectId == key.id; },
            [&](const ContainerKey::Area& key) { return !task.projectId && task.areaId == key.id; },
            [](const ContainerKey::Subtasks&) { return false; },
            [&](const ContainerKey::Uncategorized&) {
                return isUncategorizedRow(task, view, today, dueSoonDays);
            },
            [&](const ContainerKey::TodayDue&) {
                return ListMembership::isTodayDueOnly(task, today, dueSoonDays);
            },
            [&](const ContainerKey::DateGroup&) {
                return inList(task, GtdList::upcoming, today, dueSoonDays);
            },
            [](const ContainerKey::StatusGroup&) { return true; },
        },
        container.value);
}

std::vector<TaskItem> rows(const ContainerKey& container, const TaskRows& tasks,
                           const GtdTransitions::ViewContext& view, const DayDate& today,
                           qint64 dueSoonDays) {
    std::vector<TaskItem> result;
    for (const TaskItem& task : tasks) {
        if (isRow(container, task, view, today, dueSoonDays))
            result.push_back(task);
    }
    return result;
}

} // namespace vorlenk::ContainerRows
