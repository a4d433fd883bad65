#include "VorlenkUI/TaskList/ExpandOnDoubleClick.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/EditingCommands.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

namespace vorlenk {

std::optional<ID<TaskItem>> ExpandOnDoubleClick::target(const QSet<ID<TaskItem>>& selection) {
    if (selection.size() != 1)
        return std::nullopt;
    return *selection.begin();
}

bool ExpandOnDoubleClick::perform(WorkspaceActions& actions) {
    const std::optional<ID<TaskItem>> id = target(actions.navigation().selectedTaskIds());
    // A selection the store no longer holds (a row just removed) opens nothing.
    if (!id || !actions.store().task(*id))
        return false;
    actions.editing().openEditor(*id);
    return true;
}

} // namespace vorlenk
