/*
 * Passes key commands to the workspace actions held by the stores, converting argument and result
 * types where the two sides differ.
 */
#include "VorlenkUI/Shell/WindowKeyCommands.h"

namespace vorlenk {

qsizetype WindowKeyCommands::targetTaskCount() {
    return qsizetype(stores_.actions().targetTasks().size());
}

void WindowKeyCommands::stepCompletion(bool down) {
    stores_.actions().stepCompletion(down);
}

void WindowKeyCommands::newTask(NewTaskPlace place) {
    // Any place other than siblingOfSelection goes below the selection, so a value added to
    // NewTaskPlace would too.
    stores_.actions().newTask(place == NewTaskPlace::siblingOfSelection
                                  ? NewTaskPlacement{NewTaskPlacement::SiblingOfSelection{}}
                                  : NewTaskPlacement{NewTaskPlacement::BelowSelection{}});
}

void WindowKeyCommands::performVimAction(const VimAction& action) {
    stores_.actions().performVimAction(action, pages_);
}

} // namespace vorlenk
