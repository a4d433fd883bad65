#pragma once

#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Keys/KeyPress.h"
#include "VorlenkUI/Navigation/Keys/KeyboardCommands.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

// The bare keys of a window's content in both schemes: Left and Right Arrow step the completion of the
// targeted tasks down or up by a tenth; Return starts a new task below the selection and Space one beside
// it. They act only while the content column holds keyboard focus (or no column has claimed it), with a
// hardware keyboard, no chord and the key gate open. Each answers whether it used the press up.
class ContentKeys {
public:
    ContentKeys(NavigationSelection& selection, EditorNavigation& editor, KeyboardCommands& window)
        : selection_(selection), editor_(editor), window_(window) {}

    bool handleCompletionStep(const KeyPress& press);
    bool handleTaskCreation(const KeyPress& press);

private:
    NavigationSelection& selection_;
    EditorNavigation& editor_;
    KeyboardCommands& window_;
};

} // namespace vorlenk
