#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"

#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <algorithm>

namespace vorlenk {

void SelectionCommands::completeSelection() {
    const std::vector<TaskItem> targets = context_.targetTasks();
    if (targets.empty())
        return;
    const bool allCompleted =
        std::ranges::all_of(targets, [](const TaskItem& task) { return task.isCompleted; });
    completion_.setCompleted(idsOf(targets), !allCompleted);
}

void SelectionCommands::markReviewed(const ID<Project>& id) {
    ProjectPatch patch;
    patch.lastReviewedAt = FieldChange<QDateTime>::set(context_.now());
    context_.perform(Mutation::UpdateProject{id, patch}, uiText("command.markReviewed", "Mark as Reviewed"));
}

void SelectionCommands::deselectRemoved(const std::vector<ID<TaskItem>>& ids,
                                        const std::optional<ID<TaskItem>>& next) {
    if (context_.navigationSelection().isSelecting()) {
        QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
        for (const ID<TaskItem>& id : ids)
            selected.remove(id);
        const bool emptied = selected.isEmpty();
        context_.navigationSelection().setSelectedTaskIds(std::move(selected));
        if (emptied)
            context_.navigationSelection().setSelecting(false);
    } else {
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
    // The row after the last removed one, else the one before the first, in one walk of the page where its
    // cache keeps it: a long page is not copied for its ids.
    const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
    std::optional<ID<TaskItem>> beforeFirst;
    std::optional<ID<TaskItem>> afterLast;
    const TaskItem* previous = nullptr;
    bool anyRemoved = false;
    bool previousRemoved = false;
    for (const ListModel::Section& section : model->sections)
        for (const ListRow& row : section.rows) {
            const TaskItem* task = row.taskItem();
            if (!task)
                continue;
            const bool goes = removed.contains(task->id);
            if (goes) {
                if (!anyRemoved && previous)
                    beforeFirst = previous->id;
                anyRemoved = true;
                afterLast.reset();
            } else if (previousRemoved) {
                afterLast = task->id;
            }
            previousRemoved = goes;
            previous = task;
        }
    if (!anyRemoved)
        return std::nullopt;
    return afterLast ? afterLast : beforeFirst;
}

} // namespace vorlenk
