/*
 * Saves a task's options as one named mutation, and does nothing when the store does not have the
 * task.
 */
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

void WorkspaceActions::setTaskOptions(const ID<TaskItem>& id, const TaskOptions& options) {
    if (!store().task(id))
        return;
    perform(Mutation::SetOptions{id, options}, uiText("taskOptions.title", "Options"));
}

} // namespace vorlenk
