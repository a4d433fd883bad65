/*
 * Applies complete, flag and trash commands to the tasks that targetTasks gives, and marks
 * projects as reviewed. Deleting runs from deleteSelection into trashTasks, with a dialog in
 * between when a repeating task is involved. trashTasks picks the next row before it changes
 * anything and gives it to deselectRemoved afterwards, so the selection does not keep pointing at
 * removed tasks.
 */
#include "VorlenkUI/Commands/Actions/CompletionCommands.h"
#include "VorlenkUI/Commands/Actions/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/TrashCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

void WorkspaceActions::completeSelection() {
    const std::vector<TaskItem> targets = targetTasks();
    if (targets.empty())
        return;
    // A mixed selection is completed, never reopened: with two of three tasks done, all three ids
    // are sent as completed. Only when every one is already done does the command reopen them.
    // flagSelection follows the same rule.
    const bool allCompleted =
        std::ranges::all_of(targets, [](const TaskItem& task) { return task.isCompleted; });
    completion_->setCompleted(idsOf(targets), !allCompleted);
}

void WorkspaceActions::flagSelection() {
    const std::vector<TaskItem> targets = targetTasks();
    if (targets.empty())
        return;
    const bool allFlagged = std::ranges::all_of(targets, [](const TaskItem& task) { return task.isFlagged; });
    perform(Mutation::SetFlagged{idsOf(targets), !allFlagged}, uiText("command.flag", "Flag"));
}

// What gets deleted depends on where the user is: the trash view asks about permanent deletion, a
// page without target tasks deletes the current sidebar item, and otherwise the tasks go to the
// trash.
void WorkspaceActions::deleteSelection() {
    if (navigation().shownView() == AppView::trash) {
        trashCommands_->confirmDeletePermanently();
        return;
    }
    const std::vector<TaskItem> targets = targetTasks();
    if (targets.empty()) {
        if (const std::optional<SidebarItem> item = navigation().currentItem())
            projects_->deleteSidebarItem(*item);
        return;
    }
    // One template or occurrence is enough to send the whole set to the dialog, because the scope
    // chosen there applies to all ids together.
    const bool repeating = std::ranges::any_of(
        targets, [](const TaskItem& task) { return task.isTemplate || task.templateId.has_value(); });
    if (repeating) {
        navigation().presentation().setPendingDialog(
            PendingDialog{PendingDialog::TrashRecurring{idsOf(targets)}});
        return;
    }
    trashTasks(idsOf(targets), TrashScope::thisTask);
}

void WorkspaceActions::trashTasks(const std::vector<ID<TaskItem>>& ids, TrashScope scope) {
    navigation().presentation().setPendingDialog(std::nullopt);
    // From the page as it is now: the store shows the trashed rows until it has seen the commit.
    const std::optional<ID<TaskItem>> next = selectionAfterRemoving(ids);
    const quint64 before = newestUndoStep();
    if (perform(Mutation::TrashTasks{ids, scope, true, std::nullopt},
                uiText("command.moveToTrash", "Move to Trash")) == PerformOutcome::failed)
        return;
    confirmChange(ChangeToast::Trashed{qint64(ids.size()), 0, {}}, before);
    // A focused subtask that was just trashed must lose the focus, or later commands could still
    // aim at it.
    if (const std::optional<ID<TaskItem>> focused = navigation().focusedSubtaskId();
        focused && std::ranges::find(ids, *focused) != ids.end())
        navigation().setFocusedSubtaskId(std::nullopt);
    // Tasks acted on through a row's own action leave a plain selection as it was.
    if (navigation().isSelecting() || !targetOverride())
        deselectRemoved(ids, next);
}

void WorkspaceActions::markReviewed(const ID<Project>& id) {
    ProjectPatch patch;
    patch.lastReviewedAt = FieldChange<QDateTime>::set(now());
    perform(Mutation::UpdateProject{id, patch}, uiText("command.markReviewed", "Mark as Reviewed"));
}

// While selecting, only the removed ids leave the set and the next row is ignored; emptying the
// set also ends selecting. Outside that mode the selection is replaced by the next row, or cleared
// when there is none.
void WorkspaceActions::deselectRemoved(const std::vector<ID<TaskItem>>& ids,
                                       const std::optional<ID<TaskItem>>& next) {
    if (navigation().isSelecting()) {
        QSet<ID<TaskItem>> selected = navigation().selectedTaskIds();
        for (const ID<TaskItem>& id : ids)
            selected.remove(id);
        // Has to be read before the set is moved from on the next line.
        const bool emptied = selected.isEmpty();
        navigation().setSelectedTaskIds(std::move(selected));
        if (emptied)
            navigation().setSelecting(false);
    } else {
        navigation().setSelectedTaskIds(next ? QSet<ID<TaskItem>>{*next} : QSet<ID<TaskItem>>{});
    }
}

std::vector<ID<TaskItem>> WorkspaceActions::idsOf(const std::vector<TaskItem>& tasks) {
    std::vector<ID<TaskItem>> ids;
    ids.reserve(tasks.size());
    for (const TaskItem& task : tasks)
        ids.push_back(task.id);
    return ids;
}

// The rows keep the order of the page, which is what gives the row after the removed ones its
// meaning. Nullopt means there is no row left to select.
std::optional<ID<TaskItem>> WorkspaceActions::selectionAfterRemoving(const std::vector<ID<TaskItem>>& ids) {
    QSet<QString> removed;
    for (const ID<TaskItem>& id : ids)
        removed.insert(id.rawValue);
    std::vector<QString> rows;
    for (const TaskItem& task : pages().listModel().tasks())
        rows.push_back(task.id.rawValue);
    const std::optional<QString> next = TrashCommands::rowAfterRemovingSelection(removed, rows);
    return next ? std::optional<ID<TaskItem>>(ID<TaskItem>(*next)) : std::nullopt;
}

} // namespace vorlenk
