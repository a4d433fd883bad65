/*
 * Moves tasks between the status groups of a page and works out what a drop on a group would do. A
 * move is written at once unless the group needs a date: then only a popover opens, and the write
 * is left to deferTasksToUpcomingDay, which takes the day. The drop query writes nothing. It
 * compares the groups that the store's data puts the tasks in with the target group, then has
 * landingSlot find the row next to which the first task would land.
 */
#include "VorlenkUI/Commands/Actions/Tasks/StatusGroupCommands.h"

#include "VorlenkCore/Lists/Grouping/StatusGroups.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/GtdListAppearance.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"

#include <QSet>

namespace vorlenk {

QString StatusGroupCommands::statusGroupTitle(StatusGroupID group) {
    // A group without a list of its own falls through to the Active title.
    if (const std::optional<GtdList> list = StatusGroups::descriptor(group).list)
        return GtdListAppearance::title(*list);
    return uiText("statusGroup.active", "Active");
}

void StatusGroupCommands::moveTasksToStatusGroup(const std::vector<ID<TaskItem>>& ids, StatusGroupID group) {
    if (ids.empty())
        return;
    // Nothing is written on this path. The popover is anchored to the row of the first id but
    // carries all ids, so the empty check above must come before front().
    if (StatusGroups::descriptor(group).needsDate) {
        context_.editorNavigation().presentation().setActivePopover(
            EditorPopover{EditorPopover::Kind::when, ids.front(), ids, EditorPopover::Anchor::row,
                          EditorPopover::Purpose::upcomingGroup});
        return;
    }
    context_.perform(Mutation::MoveToStatusGroup{ids, group}, ActionName::moveTo(statusGroupTitle(group)));
}

void StatusGroupCommands::deferTasksToUpcomingDay(const std::vector<ID<TaskItem>>& ids, const DayDate& day) {
    context_.editorNavigation().presentation().setActivePopover(std::nullopt);
    context_.perform(Mutation::DeferToUpcomingGroup{ids, day},
                     ActionName::moveTo(statusGroupTitle(StatusGroupID::upcoming)));
}

// The order of the tests decides the answer: a drop that changes nothing is reported as not
// crossing even where the group would refuse drops.
GroupDropResolution StatusGroupCommands::groupDropResolution(StatusGroupID group,
                                                             const std::vector<ID<TaskItem>>& ids) {
    std::vector<ListModel::Section> sections;
    for (ListModel::Section& section : context_.pages().listModel().sections)
        if (section.statusGroup == group)
            sections.push_back(std::move(section));
    if (sections.empty())
        return GroupDropResolution::notCrossing();
    // Ids the store no longer knows are left out, so the first task found stands for the whole
    // drag, not necessarily the first id.
    std::vector<TaskItem> tasks;
    for (const ID<TaskItem>& id : ids)
        if (std::optional<TaskItem> task = context_.store().task(id))
            tasks.push_back(std::move(*task));
    if (tasks.empty())
        return GroupDropResolution::notCrossing();
    const DayDate today = context_.store().today();
    const WorkspaceIndexes& indexes = context_.store().indexes();
    QSet<StatusGroupID> found;
    for (const TaskItem& task : tasks)
        found.insert(StatusGroups::classify(task, indexes.parent(task), today));
    // Only a drag whose tasks all sit in this group already counts as not crossing. With one task
    // in Active and one in Upcoming, a drop on Upcoming still goes on to the tests below.
    if (found == QSet<StatusGroupID>{group})
        return GroupDropResolution::notCrossing();
    for (const ListModel::Section& section : sections)
        if (!section.acceptsGroupDrops)
            return GroupDropResolution::refused();
    // One task carried by its parent refuses the whole drag; there is no partial drop.
    for (const TaskItem& task : tasks)
        if (StatusGroups::isCarriedByParent(task, indexes.parent(task), today))
            return GroupDropResolution::refused();
    QSet<ID<TaskItem>> moved;
    for (const ID<TaskItem>& id : ids)
        moved.insert(id);
    return GroupDropResolution::drop(landingSlot(tasks.front(), sections, moved));
}

// Returns no slot when no fitting row is shown. The caller still reports a drop then, only without
// a place to mark.
std::optional<DropSlot> StatusGroupCommands::landingSlot(const TaskItem& first,
                                                         const std::vector<ListModel::Section>& sections,
                                                         const QSet<ID<TaskItem>>& moved) {
    if (first.parentId) {
        const ID<TaskItem>& parent = *first.parentId;
        for (const ListModel::Section& section : sections) {
            for (size_t index = 0; index < section.rows.size(); ++index) {
                const ListRow& row = section.rows[index];
                const TaskItem* rowTask = nullptr;
                if (const auto* task = row.get<ListRow::Task>())
                    rowTask = &task->task();
                else if (const auto* absent = row.get<ListRow::AbsentParent>())
                    rowTask = &absent->task();
                else if (const auto* context = row.get<ListRow::ContextParent>())
                    rowTask = &context->task();
                if (!rowTask || rowTask->id != parent)
                    continue;
                // The siblings are the unbroken run of this parent's subtask rows right below it.
                // A dragged sibling is left out but does not end the run, so the slot never refers
                // to a row that is itself moving.
                std::vector<const TaskItem*> siblings;
                for (size_t next = index + 1; next < section.rows.size(); ++next) {
                    const auto* subtask = section.rows[next].get<ListRow::Subtask>();
                    if (!subtask || subtask->task().parentId != parent)
                        break;
                    if (!moved.contains(subtask->task().id))
                        siblings.push_back(&subtask->task());
                }
                for (const TaskItem* sibling : siblings)
                    if (RankOrder::precedes(first, *sibling))
                        return DropSlot{DropSlot::Before{sibling->id}};
                if (!siblings.empty())
                    return DropSlot{DropSlot::After{siblings.back()->id}};
                // With no sibling left, the slot is right after the parent's own row, if that row
                // yields a task item.
                if (const TaskItem* shown = row.taskItem())
                    return DropSlot{DropSlot::After{shown->id}};
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
    if (sections.empty())
        return std::nullopt;
    // The project decides before the area: a task with both is matched by its project only.
    // Without a match the first section is used.
    const ListModel::Section* home = nullptr;
    for (const ListModel::Section& section : sections) {
        if ((first.projectId && section.containerKey == ContainerKey::project(*first.projectId)) ||
            (!first.projectId && first.areaId && section.containerKey == ContainerKey::area(*first.areaId))) {
            home = &section;
            break;
        }
    }
    if (!home)
        home = &sections.front();
    // Finds the first top-level row that the task precedes. With rows A, C and D, and a task that
    // follows A but precedes C, the slot is before C; if it precedes none of them, it is after D.
    std::optional<ID<TaskItem>> lastKept;
    for (const ListRow& row : home->rows) {
        const TaskItem* task = row.taskItem();
        if (!task || moved.contains(task->id))
            continue;
        // Subtask rows count as the last kept row but never as a row to land before, so a
        // top-level task is not placed between a parent and its subtasks.
        lastKept = task->id;
        if ((row.is<ListRow::Task>() || row.is<ListRow::AbsentParent>()) && RankOrder::precedes(first, *task))
            return DropSlot{DropSlot::Before{task->id}};
    }
    if (lastKept)
        return DropSlot{DropSlot::After{*lastKept}};
    return std::nullopt;
}

} // namespace vorlenk
