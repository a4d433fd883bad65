#include "VorlenkUI/Navigation/Keys/KeyGate.h"

namespace vorlenk {

bool keyHandlingBlocked(const NavigationStore& navigation, const KeyboardCommands& window) {
    return navigation.expandedTaskId() || navigation.renamingItem() ||
           navigation.presentation().activePopover() || navigation.presentation().pickerSurfaceOpen() ||
           window.quickFindPresented() || window.textInputFocused();
}

} // namespace vorlenk
