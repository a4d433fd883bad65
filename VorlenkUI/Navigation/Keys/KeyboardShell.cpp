/*
 * Builds the window's key handlers over the same selection, editor and command objects, and offers
 * a press to them by short-circuit, so at most one handler uses it up.
 */
#include "VorlenkUI/Navigation/Keys/KeyboardShell.h"

namespace vorlenk {

KeyboardShell::KeyboardShell(KeyboardSchemeStore& scheme, NavigationSelection& selection,
                             EditorNavigation& editor, NavigationFolds& folds, KeyboardCommands& window,
                             std::shared_ptr<const Clock> clock, KeySet keys)
    : vimKeys_(scheme, selection, editor, folds, window, std::move(clock)),
      selectionKeys_(selection, editor, window), contentKeys_(selection, editor, window) {
    if (keys == KeySet::full)
        menuKeys_.emplace(selection, editor, window);
}

bool KeyboardShell::handleKeyDown(const KeyPress& press) {
    // The Vim handler has to come first: a pending prefix takes even an arrow as its second key,
    // which would otherwise move the selection.
    return vimKeys_.handleKeyDown(press) || selectionKeys_.handleKeyDown(press) ||
           contentKeys_.handleCompletionStep(press) || contentKeys_.handleTaskCreation(press) ||
           (menuKeys_ && menuKeys_->handleKeyDown(press));
}

} // namespace vorlenk
