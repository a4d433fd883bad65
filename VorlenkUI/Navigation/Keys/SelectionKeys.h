#pragma once

#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/Keys/KeyPress.h"
#include "VorlenkUI/Navigation/Keys/KeyboardCommands.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

// The list keys of both schemes, in the content column and in the sidebar alike: Up and Down Arrow step
// the selection by a row, Page Up and Page Down by the rows that fit in the list, Home and End go to the
// first and the last row; with Shift each extends the selection instead. They act with a hardware
// keyboard, no chord but Shift and the key gate open, and answer whether they used the press up.
class SelectionKeys {
public:
    SelectionKeys(NavigationSelection& selection, EditorNavigation& editor, KeyboardCommands& window)
        : selection_(selection), editor_(editor), window_(window) {}

    bool handleKeyDown(const KeyPress& press);

private:
    NavigationSelection& selection_;
    EditorNavigation& editor_;
    KeyboardCommands& window_;
};

} // namespace vorlenk
