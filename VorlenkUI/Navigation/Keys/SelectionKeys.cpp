/*
 * Translates a list key into a SelectionStep and hands it to the window, which does the moving; no
 * selection state is kept or changed here.
 */
#include "VorlenkUI/Navigation/Keys/SelectionKeys.h"

#include "VorlenkUI/Navigation/Keys/KeyGate.h"

#include <algorithm>

namespace vorlenk {

bool SelectionKeys::handleKeyDown(const KeyPress& press) {
    using Key = KeyPress::Key;
    if (!window_.hardwareKeyboardAttached() || (press.modifiers & nonShiftChordModifiers) ||
        keyHandlingBlocked(selection_, editor_, window_))
        return false;
    const bool extend = press.modifiers.testFlag(KeyPress::Modifier::shift);
    // At least one row, since a count of 0 would make the page keys do nothing and a negative one
    // would swap their directions.
    const qsizetype page = std::max<qsizetype>(1, window_.pageRowCount());
    SelectionStep step;
    switch (press.key) {
    case Key::upArrow:
        step = {-1, false, extend};
        break;
    case Key::downArrow:
        step = {1, false, extend};
        break;
    case Key::pageUp:
        step = {-page, false, extend};
        break;
    case Key::pageDown:
        step = {page, false, extend};
        break;
    case Key::home:
        // With toEnd set, `by` only picks the end: 0 is the first row, 1 the last.
        step = {0, true, extend};
        break;
    case Key::end:
        step = {1, true, extend};
        break;
    default:
        return false;
    }
    window_.moveSelection(step);
    return true;
}

} // namespace vorlenk
