#include "VorlenkUI/Navigation/Keys/KeyboardShell.h"

namespace vorlenk {

KeyboardShell::KeyboardShell(KeyboardSchemeStore& scheme, NavigationStore& navigation,
                             KeyboardCommands& window, std::shared_ptr<const Clock> clock, KeySet keys)
    : vimKeys_(scheme, navigation, window, std::move(clock)), selectionKeys_(navigation, window),
      contentKeys_(navigation, window) {
    if (keys == KeySet::full)
        menuKeys_.emplace(navigation, window);
}

bool KeyboardShell::handleKeyDown(const KeyPress& press) {
    return vimKeys_.handleKeyDown(press) || selectionKeys_.handleKeyDown(press) ||
           contentKeys_.handleCompletionStep(press) || contentKeys_.handleTaskCreation(press) ||
           (menuKeys_ && menuKeys_->handleKeyDown(press));
}

} // namespace vorlenk
