#pragma once

#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Keys/KeyPress.h"
#include "VorlenkUI/Navigation/Keys/KeyboardCommands.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

// Single keys for five menu commands where a view installs the full key set: "?" opens the keyboard
// shortcuts sheet (Shift allowed, since "?" is typed with it), Delete deletes the selected tasks, Return
// renames the selected tag on the Tags view, "[" and "]" go back and forward. Answers whether the press
// was used up; a press it ignores goes on to the menus.
class BareMenuKeys {
public:
    BareMenuKeys(NavigationSelection& selection, EditorNavigation& editor, KeyboardCommands& window)
        : selection_(selection), editor_(editor), window_(window) {}

    bool handleKeyDown(const KeyPress& press);

private:
    NavigationSelection& selection_;
    EditorNavigation& editor_;
    KeyboardCommands& window_;
};

} // namespace vorlenk
