/*
 * Carries out commands on the selected tasks and keeps the selection valid when rows leave the
 * page. The row to select next is found by walking the page's task rows, and deselectRemoved then
 * takes that row or, while picking, shrinks the picked set instead. Page and selection state are
 * reached through the context, and completion is handed to the completion commands.
 */
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"

#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/RowAfterRemoval.h"
#include "VorlenkUI/Commands/Actions/ShownTaskRows.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <algorithm>

namespace vorlenk {

void SelectionCommands::completeSelection() {
    const std::vector<TaskItem> targets = context_.targetTasks();
    // all_of is true for an empty list, so without this return an empty selection would go on as a
    // request to reopen.
    if (targets.empty())
        return;
    const bool allCompleted =
        std::ranges::all_of(targets, [](const TaskItem& task) { return task.isCompleted; });
    // A mixed selection is completed: with two of three targets done, allCompleted is false and
    // all three ids are sent with true.
    completion_.setCompleted(idsOf(targets), !allCompleted);
}

void SelectionCommands::markReviewed(const ID<Project>& id) {
    ProjectPatch patch;
    // The patch sets the review time alone.
    patch.lastReviewedAt = FieldChange<QDateTime>::set(context_.now());
    context_.perform(Mutation::UpdateProject{id, patch}, uiText("command.markReviewed", "Mark as Reviewed"));
}

// While picking, `next` is ignored: the picked rows that remain are the selection.
void SelectionCommands::deselectRemoved(const std::vector<ID<TaskItem>>& ids,
                                        const std::optional<ID<TaskItem>>& next) {
    if (context_.navigationSelection().isSelecting()) {
        QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
        for (const ID<TaskItem>& id : ids)
            selected.remove(id);
        // Read before the set is moved away on the next line, after which its contents can't be
        // relied on.
        const bool emptied = selected.isEmpty();
        context_.navigationSelection().setSelectedTaskIds(std::move(selected));
        if (emptied)
            context_.navigationSelection().setSelecting(false);
    } else {
        // Without a next row the selection is cleared.
        context_.navigationSelection().setSelectedTaskIds(next ? QSet<ID<TaskItem>>{*next}
                                                               : QSet<ID<TaskItem>>{});
    }
}

std::vector<ID<TaskItem>> SelectionCommands::idsOf(const std::vector<TaskItem>& tasks) {
    std::vector<ID<TaskItem>> ids;
    ids.reserve(tasks.size());
    for (const TaskItem& task : tasks)
        ids.push_back(task.id);
    return ids;
}

std::optional<ID<TaskItem>> SelectionCommands::selectionAfterRemoving(const std::vector<ID<TaskItem>>& ids) {
    return selectionAfterRemoving(QSet<ID<TaskItem>>(ids.begin(), ids.end()));
}

std::optional<ID<TaskItem>> SelectionCommands::selectionAfterRemoving(const QSet<ID<TaskItem>>& removed) {
    // In one walk of the page where its cache keeps it: a long page is not copied for its ids.
    const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
    RowAfterRemoval after;
    // Removed rows are passed as well, flagged as such, so their place among the remaining ones
    // counts. That place is known only while the page still lists them, so ask before the rows are
    // gone.
    visitTaskRows(*model, [&](const TaskItem& task) { after.pass(task, removed.contains(task.id)); });
    return after.row();
}

} // namespace vorlenk
