/*
 * Completes, reopens and steps tasks, putting a question in between when completing would leave a
 * direct subtask open. In that case setCompleted writes nothing and only opens a dialog that
 * carries the ids; resolveOpenSubtasks later receives the ids with the answer, deals with the
 * subtasks and completes the tasks. Stepping progress hands tasks that become full to
 * setCompleted, so they meet the same question.
 */
#include "VorlenkUI/Commands/Actions/Tasks/CompletionCommands.h"

#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"

#include <QSet>

namespace vorlenk {

namespace {

QString completeName() {
    return uiText("command.complete", "Complete");
}

} // namespace

void CompletionCommands::setCompleted(const std::vector<ID<TaskItem>>& ids, bool completed) {
    if (completed) {
        // A subtask completed together with its parent is not left open.
        const QSet<ID<TaskItem>> chosen(ids.begin(), ids.end());
        for (const ID<TaskItem>& id : ids) {
            for (const TaskItem& subtask : context_.store().subtasks(id)) {
                // With parent P and its open subtask C, choosing both raises no question, while
                // choosing P alone does.
                if (!subtask.isCompleted && !chosen.contains(subtask.id)) {
                    // The dialog takes the full list, so one task with an open subtask holds back
                    // the others too until the answer comes.
                    context_.editorNavigation().presentation().setPendingDialog(
                        PendingDialog{PendingDialog::CompleteTasks{ids}});
                    return;
                }
            }
        }
    }
    context_.performThen(Mutation::SetCompleted{ids, completed}, completeName(),
                         [](const std::optional<ChangeSet>&) {});
}

void CompletionCommands::resolveOpenSubtasks(const std::vector<ID<TaskItem>>& ids,
                                             OpenSubtasksChoice choice) {
    context_.editorNavigation().presentation().setPendingDialog(std::nullopt);
    const QString name = completeName();
    // Reads the store on each call instead of relying on what was open when the dialog appeared.
    const auto openSubtasksOf = [&](const ID<TaskItem>& id) {
        std::vector<ID<TaskItem>> open;
        for (const TaskItem& subtask : context_.store().subtasks(id))
            if (!subtask.isCompleted)
                open.push_back(subtask.id);
        return open;
    };
    // A return inside this lambda leaves only the group's body, and in doing so skips the
    // completion at its end.
    context_.inUndoGroup(name, [&] {
        switch (choice) {
        // Needs no preparation; the chosen ids go straight to the completion below.
        case OpenSubtasksChoice::complete:
            break;
        case OpenSubtasksChoice::moveToList: {
            // The detached subtasks take the status that belongs to the list now shown.
            const GtdStatus status =
                GtdTransitions::statusForView(context_.pages().sharedListModel()->createContext);
            for (const ID<TaskItem>& id : ids) {
                const std::vector<ID<TaskItem>> open = openSubtasksOf(id);
                // Parents without open subtasks are skipped, so no mutation is sent with an empty
                // list.
                if (!open.empty() && context_.perform(Mutation::DetachTasks{open, status, std::nullopt},
                                                      name) == PerformOutcome::failed)
                    return;
            }
            break;
        }
        case OpenSubtasksChoice::trashOpen: {
            // Gathered across all parents first, so that a single mutation trashes them together.
            std::vector<ID<TaskItem>> open;
            for (const ID<TaskItem>& id : ids)
                for (ID<TaskItem>& subtask : openSubtasksOf(id))
                    open.push_back(std::move(subtask));
            if (!open.empty() &&
                context_.perform(Mutation::TrashTasks{open, TrashScope::thisTask, false, std::nullopt},
                                 name) == PerformOutcome::failed)
                return;
            break;
        }
        }
        context_.perform(Mutation::SetCompleted{ids, true}, name);
    });
}

void CompletionCommands::stepCompletion(bool down) {
    const CompletionStep step = down ? CompletionStep::down : CompletionStep::up;
    std::vector<std::pair<ID<TaskItem>, double>> steps;
    std::vector<ID<TaskItem>> toComplete;
    for (const TaskItem& task : context_.targetTasks()) {
        // Headers are not stepped at all. Completed tasks are left out only on the way up;
        // stepping down still includes them.
        if (task.type == TaskType::header || (!down && task.isCompleted))
            continue;
        const double next = SubtaskRules::steppedCompletion(task, step);
        // With steps of a tenth, a task at 0.9 stepped up reaches 1.0 and is completed, while one
        // at 0.4 gets 0.5 as plain progress.
        if (next >= 1.0)
            toComplete.push_back(task.id);
        else
            steps.emplace_back(task.id, next);
    }
    if (!steps.empty()) {
        const QString name = uiText("action.stepCompletion", "Change Progress");
        context_.inUndoGroup(name, [&] {
            // One mutation per task, because each has its own new value; the group joins them
            // under one name.
            for (const auto& [id, completion] : steps)
                context_.perform(Mutation::SetCompletion{{id}, completion}, name);
        });
    }
    // Runs after the partial steps are written, so a question about open subtasks holds back only
    // the completions.
    if (!toComplete.empty())
        setCompleted(toComplete, true);
}

} // namespace vorlenk

namespace vorlenk {

void CompletionCommands::setTaskOptions(const ID<TaskItem>& id, const TaskOptions& options) {
    // Options can be confirmed for a task that has gone in the meantime; nothing is written then.
    if (!context_.store().task(id))
        return;
    context_.perform(Mutation::SetOptions{id, options}, uiText("taskOptions.title", "Options"));
}

} // namespace vorlenk
