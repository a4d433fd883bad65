/*
 * Turns a drop into at most one mutation, chosen by the kind of target. Rows nest or reorder,
 * sections take the tasks at their end, and forecast days set one date. Both kinds of reordering
 * go through reorderTasks, which needs a container key.
 */
#include "VorlenkUI/Commands/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

void WorkspaceActions::dropTasks(const std::vector<ID<TaskItem>>& ids, const DropTarget& target) {
    if (ids.empty())
        return;
    const auto holds = [&](const ID<TaskItem>& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    if (const auto* row = target.get<DropTarget::Row>()) {
        // Covers the whole dragged group: with three rows dragged, a drop on the second changes
        // nothing, since a task can't be placed relative to itself.
        if (holds(row->taskId))
            return;
        if (row->zone == DropZone::nest) {
            if (perform(Mutation::NestTasks{ids, row->taskId, RankPosition<ID<TaskItem>>::end()},
                        uiText("action.nest", "Make Subtask")) == PerformOutcome::applied &&
                ids.size() > 1)
                navigation_.setSelectedTaskIds({});
            return;
        }
        // Beside a subtask this is its parent's group, so the dropped tasks join that group.
        const std::optional<ContainerKey> key = containerKey(row->taskId);
        if (!key)
            return;
        reorderTasks(ids, *key,
                     row->zone == DropZone::before ? RankPosition<ID<TaskItem>>::before(row->taskId)
                                                   : RankPosition<ID<TaskItem>>::after(row->taskId));
        return;
    }
    if (const auto* section = target.get<DropTarget::Section>()) {
        // The section is looked up in the current model; if its id is no longer shown, nothing
        // moves.
        for (const ListModel::Section& shown : listModel().sections) {
            if (shown.id == section->sectionId) {
                reorderTasks(ids, shown.containerKey, RankPosition<ID<TaskItem>>::end());
                return;
            }
        }
        return;
    }
    if (const auto* day = target.get<DropTarget::ForecastDay>()) {
        // One date is set and the other passed as unchanged, so a drop never clears it.
        if (day->plots == ForecastPlacement::startOrDue)
            perform(Mutation::SetDates{ids, FieldChange<DayDate>::set(day->day),
                                       FieldChange<DayDate>::unchanged()},
                    uiText("action.setDeferDate", "Set Defer Date"));
        else
            perform(Mutation::SetDates{ids, FieldChange<DayDate>::unchanged(),
                                       FieldChange<DayDate>::set(day->day)},
                    uiText("action.setDeadline", "Set Deadline"));
    }
}

PerformOutcome WorkspaceActions::reorderTasks(const std::vector<ID<TaskItem>>& ids, const ContainerKey& key,
                                              const RankPosition<ID<TaskItem>>& position) {
    // Ranking inside a subtask group is named as nesting, even for tasks that were already in it.
    const QString name =
        key.isSubtaskGroup() ? uiText("action.nest", "Make Subtask") : uiText("action.move", "Move");
    return perform(Mutation::ReorderTasks{ids, key, position, listModel().createContext}, name);
}

} // namespace vorlenk
