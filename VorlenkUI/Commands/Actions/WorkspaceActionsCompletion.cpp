/*
 * Changes the progress, completion and flag of tasks. Completing goes through setCompleted, which
 * puts up a dialog instead of acting when a task has open subtasks; resolveOpenSubtasks then
 * carries out the choice made there. Stepping the progress feeds into the same path once a task
 * reaches the end, so it can raise that dialog too.
 */
#include "Platform/Log/LogCategories.h"
#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

QString completeName() {
    return uiText("command.complete", "Complete");
}

} // namespace

// A single open subtask under any of the ids holds back the whole batch: the dialog gets all ids
// and nothing is performed yet. Reopening tasks never asks.
void WorkspaceActions::setCompleted(const std::vector<ID<TaskItem>>& ids, bool completed) {
    if (completed) {
        for (const ID<TaskItem>& id : ids) {
            for (const TaskItem& subtask : store().subtasks(id)) {
                if (!subtask.isCompleted) {
                    navigation().presentation().setPendingDialog(
                        PendingDialog{PendingDialog::CompleteTasks{ids}});
                    return;
                }
            }
        }
    }
    perform(Mutation::SetCompleted{ids, completed}, completeName());
}

void WorkspaceActions::resolveOpenSubtasks(const std::vector<ID<TaskItem>>& ids, OpenSubtasksChoice choice) {
    navigation().presentation().setPendingDialog(std::nullopt);
    const QString name = completeName();
    const auto openSubtasksOf = [&](const ID<TaskItem>& id) {
        std::vector<ID<TaskItem>> open;
        for (const TaskItem& subtask : store().subtasks(id))
            if (!subtask.isCompleted)
                open.push_back(subtask.id);
        return open;
    };
    // The choice and the completion that follows share one undo group. A return inside a case
    // leaves the lambda, so a failed move or trashing means the tasks are not completed.
    inUndoGroup(name, [&] {
        switch (choice) {
        case OpenSubtasksChoice::complete:
            // Nothing to do ahead for this choice; the shared SetCompleted after the switch
            // follows directly.
            break;
        case OpenSubtasksChoice::moveToList: {
            // The detached subtasks take the status that belongs to the page on screen, worked out
            // once for all parents.
            const GtdStatus status = GtdTransitions::statusForView(pages().listModel().createContext);
            for (const ID<TaskItem>& id : ids) {
                const std::vector<ID<TaskItem>> open = openSubtasksOf(id);
                if (!open.empty() && perform(Mutation::DetachTasks{open, status, std::nullopt}, name) ==
                                         PerformOutcome::failed)
                    return;
            }
            break;
        }
        // Gathers the open subtasks of all parents into one mutation, where the move above
        // performs one for each parent that has any.
        case OpenSubtasksChoice::trashOpen: {
            std::vector<ID<TaskItem>> open;
            for (const ID<TaskItem>& id : ids)
                for (ID<TaskItem>& subtask : openSubtasksOf(id))
                    open.push_back(std::move(subtask));
            if (!open.empty() &&
                perform(Mutation::TrashTasks{open, TrashScope::thisTask, false, std::nullopt}, name) ==
                    PerformOutcome::failed)
                return;
            break;
        }
        }
        perform(Mutation::SetCompleted{ids, true}, name);
    });
}

void WorkspaceActions::stepCompletion(bool down) {
    const CompletionStep step = down ? CompletionStep::down : CompletionStep::up;
    std::vector<std::pair<ID<TaskItem>, double>> steps;
    std::vector<ID<TaskItem>> toComplete;
    for (const TaskItem& task : targetTasks()) {
        // Headers have no progress to step. A completed task is skipped on the way up but can be
        // stepped back down.
        if (task.type == TaskType::header || (!down && task.isCompleted))
            continue;
        const double next = SubtaskRules::steppedCompletion(task, step);
        // A task stepped to 0.5 is stored with that value, while one that reaches 1.0 is set aside
        // to be completed as a task.
        if (next >= 1.0)
            toComplete.push_back(task.id);
        else
            steps.emplace_back(task.id, next);
    }
    if (!steps.empty()) {
        const QString name = uiText("action.stepCompletion", "Change Progress");
        inUndoGroup(name, [&] {
            for (const auto& [id, completion] : steps)
                perform(Mutation::SetCompletion{{id}, completion}, name);
        });
    }
    // Runs after the group has ended, since setCompleted may stop at its dialog; the smaller steps
    // have been performed by then.
    if (!toComplete.empty())
        setCompleted(toComplete, true);
}

// The new value is the opposite of what the store holds now; an unknown id does nothing.
void WorkspaceActions::toggleFlag(const ID<TaskItem>& id) {
    const std::optional<TaskItem> task = store().task(id);
    if (!task)
        return;
    perform(Mutation::SetFlagged{{id}, !task->isFlagged}, uiText("command.flag", "Flag"));
}

} // namespace vorlenk

namespace vorlenk {

CompleteTaskOutcome WorkspaceActions::completeTask(const ID<TaskItem>& id, const QString& actionName) {
    const std::optional<TaskItem> task = store().task(id);
    if (!task) {
        qCInfo(lcActions).noquote() << QStringLiteral("Complete: task not found %1").arg(id.rawValue);
        return CompleteTaskOutcome::notFound;
    }
    if (task->isCompleted)
        return CompleteTaskOutcome::alreadyCompleted;
    const PerformOutcome outcome = performOffTheRecord(Mutation::SetCompleted{{id}, true}, actionName);
    return outcome == PerformOutcome::applied ? CompleteTaskOutcome::completed : CompleteTaskOutcome::failed;
}

} // namespace vorlenk
