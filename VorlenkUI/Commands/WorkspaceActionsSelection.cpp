/*
 * Applies complete, flag and delete to the tasks that targetTasks() yields, each command working
 * on one snapshot taken when it starts. The toggles switch a mixed selection on as a whole before
 * they switch it off. Deletion depends on the view and the targets: a confirmation in the trash,
 * the current sidebar item when no task is targeted, a question when a repeating task is among
 * them, otherwise trashTasks at once.
 */
#include "VorlenkUI/Commands/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

namespace {

std::vector<ID<TaskItem>> idsOf(const std::vector<TaskItem>& tasks) {
    std::vector<ID<TaskItem>> ids;
    ids.reserve(tasks.size());
    for (const TaskItem& task : tasks)
        ids.push_back(task.id);
    return ids;
}

} // namespace

void WorkspaceActions::toggleCompleteSelection() {
    const std::vector<TaskItem> targets = targetTasks();
    if (targets.empty())
        return;
    // One open task is enough to complete them all: open, done, done gives true. Only when every
    // target is already completed does this pass false.
    const bool anyOpen = std::ranges::any_of(targets, [](const TaskItem& task) { return !task.isCompleted; });
    setCompleted(idsOf(targets), anyOpen);
}

void WorkspaceActions::toggleFlagSelection() {
    const std::vector<TaskItem> targets = targetTasks();
    if (targets.empty())
        return;
    const bool anyUnflagged =
        std::ranges::any_of(targets, [](const TaskItem& task) { return !task.isFlagged; });
    perform(Mutation::SetFlagged{idsOf(targets), anyUnflagged}, uiText("command.flag", "Flag"));
}

void WorkspaceActions::deleteSelection() {
    if (navigation_.shownView() == AppView::trash) {
        confirmDeletePermanently();
        return;
    }
    const std::vector<TaskItem> targets = targetTasks();
    if (targets.empty()) {
        if (const std::optional<SidebarItem> item = navigation_.currentItem())
            deleteSidebarItem(*item);
        return;
    }
    const std::vector<ID<TaskItem>> ids = idsOf(targets);
    // Trashing a repeating task could mean the occurrence or the whole series: the user chooses.
    if (std::ranges::any_of(targets, [&](const TaskItem& task) { return store_.repeats(task); })) {
        navigation_.presentation().setPendingDialog(PendingDialog{PendingDialog::TrashRecurring{ids}});
        return;
    }
    trashTasks(ids, TrashScope::thisTask);
}

void WorkspaceActions::trashTasks(const std::vector<ID<TaskItem>>& ids, TrashScope scope) {
    // Comes before the checks, so a pending question is withdrawn even when ids is empty or the
    // move fails.
    navigation_.presentation().setPendingDialog(std::nullopt);
    if (ids.empty())
        return;
    if (perform(Mutation::TrashTasks{ids, scope, true, std::nullopt},
                uiText("command.moveToTrash", "Move to Trash")) == PerformOutcome::failed)
        return;
    // A failed move has returned by now and keeps its selection. Only the trashed ids leave the
    // set: with 1, 2 and 3 selected and 2 trashed, 1 and 3 remain.
    QSet<ID<TaskItem>> selected = navigation_.selectedTaskIds();
    for (const ID<TaskItem>& id : ids)
        selected.remove(id);
    navigation_.setSelectedTaskIds(selected);
}

} // namespace vorlenk
