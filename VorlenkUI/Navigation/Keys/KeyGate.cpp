/*
 * Folds the window's editing and overlay states into one answer; any single one blocks, and the
 * first found ends the test.
 */
#include "VorlenkUI/Navigation/Keys/KeyGate.h"

namespace vorlenk {

bool keyHandlingBlocked(const NavigationSelection& selection, const EditorNavigation& editor,
                        const KeyboardCommands& window) {
    return editor.expandedTaskId() || selection.renamingItem() || editor.presentation().activePopover() ||
           editor.presentation().pickerSurfaceOpen() || window.quickFindPresented() ||
           window.textInputFocused();
}

} // namespace vorlenk
