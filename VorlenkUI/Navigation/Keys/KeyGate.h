#pragma once

#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Keys/KeyboardCommands.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

// Whether bare keys must be left alone: while a task's inline editor is open, a sidebar item is being
// renamed, an editor popover or the picker surface is open, quick find is shown or text is being typed.
// Keeps no state; asked afresh at every press.
bool keyHandlingBlocked(const NavigationSelection& selection, const EditorNavigation& editor,
                        const KeyboardCommands& window);

} // namespace vorlenk
