#pragma once

#include "VorlenkUI/Navigation/Keys/BareMenuKeys.h"
#include "VorlenkUI/Navigation/Keys/ContentKeys.h"
#include "VorlenkUI/Navigation/Keys/SelectionKeys.h"
#include "VorlenkUI/Navigation/Keys/VimKeyHandler.h"

#include <optional>

namespace vorlenk {

// The window-wide key handlers around a window's content, in the order a key-down is offered to them:
// the Vim key handler (tag shortcuts and filter keys included), the list keys that move the selection,
// the completion-step keys, the task-creation keys and, with the full key set, the bare menu keys. The first
// that uses the press up ends it; a press none uses goes on to the menus. The main window has no bare menu
// keys. Main thread only.
class KeyboardShell {
public:
    enum class KeySet { window, full };

    KeyboardShell(KeyboardSchemeStore& scheme, NavigationSelection& selection, EditorNavigation& editor,
                  NavigationFolds& folds, KeyboardCommands& window, std::shared_ptr<const Clock> clock,
                  KeySet keys = KeySet::window);

    // Key-down only, without the repeats of a held key.
    bool handleKeyDown(const KeyPress& press);

    VimKeyHandler& vimKeys() { return vimKeys_; }

private:
    VimKeyHandler vimKeys_;
    SelectionKeys selectionKeys_;
    ContentKeys contentKeys_;
    std::optional<BareMenuKeys> menuKeys_;
};

} // namespace vorlenk
