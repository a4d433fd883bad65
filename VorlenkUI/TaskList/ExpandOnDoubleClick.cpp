/*
 * Opens the single selected task in the editor: perform reads the navigation selection, narrows it
 * through target and checks the store before it calls the editing commands.
 */
#include "VorlenkUI/TaskList/ExpandOnDoubleClick.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

std::optional<ID<TaskItem>> ExpandOnDoubleClick::target(const QSet<ID<TaskItem>>& selection) {
    // This test also protects the dereference below, since begin() of an empty set points at no
    // element.
    if (selection.size() != 1)
        return std::nullopt;
    return *selection.begin();
}

bool ExpandOnDoubleClick::perform(CommandContext& context, EditingCommands& editing) {
    const std::optional<ID<TaskItem>> id = target(context.navigationSelection().selectedTaskIds());
    // A selection the store no longer holds (a row just removed) opens nothing.
    if (!id || !context.store().task(*id))
        return false;
    editing.openEditor(*id);
    return true;
}

} // namespace vorlenk
