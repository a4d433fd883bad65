/*
 * Checks one key press against the window's state and runs the matching menu command. A key whose
 * command has nothing to act on returns false, so the press stays available to the menus.
 */
#include "VorlenkUI/Navigation/Keys/BareMenuKeys.h"

#include "VorlenkUI/Navigation/Keys/KeyGate.h"

namespace vorlenk {

bool BareMenuKeys::handleKeyDown(const KeyPress& press) {
    const bool gateOpen = !keyHandlingBlocked(selection_, editor_, window_);
    // Tested before the general chord check, which counts Shift and would turn away a "?" typed
    // with it.
    if (press.text == QStringLiteral("?") && window_.hardwareKeyboardAttached() &&
        !(press.modifiers & nonShiftChordModifiers) && gateOpen) {
        editor_.presentation().setKeyboardShortcutsPresented(true);
        return true;
    }
    if (!window_.hardwareKeyboardAttached() || (press.modifiers & chordModifiers) || !gateOpen)
        return false;
    if (press.key == KeyPress::Key::deleteBackward) {
        if (selection_.selectedTaskIds().isEmpty())
            return false;
        window_.deleteSelection();
        return true;
    }
    if (press.key == KeyPress::Key::returnKey) {
        const std::optional<ID<Tag>> tag = selection_.selectedTagId();
        // Both conditions must hold: a tag still selected while another view is shown does not
        // start a rename.
        if (selection_.shownView() != AppView::tags || !tag)
            return false;
        selection_.setRenamingItem(SidebarItem::tag(*tag));
        return true;
    }
    if (press.text == QStringLiteral("[")) {
        if (!window_.canGoBack())
            return false;
        window_.goBack();
        return true;
    }
    if (press.text == QStringLiteral("]")) {
        if (!window_.canGoForward())
            return false;
        window_.goForward();
        return true;
    }
    return false;
}

} // namespace vorlenk
