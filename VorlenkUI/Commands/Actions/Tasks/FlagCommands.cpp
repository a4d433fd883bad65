/*
 * Reads flags as stored and writes the new value through the command context: the opposite one for
 * a single task, or one shared value for the current targets.
 */
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Model/UiText.h"

#include <algorithm>

namespace vorlenk {

void FlagCommands::toggleFlag(const ID<TaskItem>& id) {
    const std::optional<TaskItem> task = context_.store().task(id);
    if (!task)
        return;
    context_.perform(Mutation::SetFlagged{{id}, !task->isFlagged}, uiText("command.flag", "Flag"));
}

void FlagCommands::flagSelection() {
    const std::vector<TaskItem> targets = context_.targetTasks();
    if (targets.empty())
        return;
    // Mixed targets, such as on, off, on, are flagged together, and a second call unflags them.
    // The empty case returned above, because all_of is true for no tasks.
    const bool allFlagged = std::ranges::all_of(targets, [](const TaskItem& task) { return task.isFlagged; });
    context_.performThen(Mutation::SetFlagged{SelectionCommands::idsOf(targets), !allFlagged},
                         uiText("command.flag", "Flag"), [](const std::optional<ChangeSet>&) {});
}

} // namespace vorlenk
