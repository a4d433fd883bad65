/*
 * Turns bare arrow, Return and Space presses into completion steps and new tasks. Each handler
 * filters by key first, then by keyboard and modifiers, then by column, view and key gate, and
 * calls the window only when all of them pass.
 */
#include "VorlenkUI/Navigation/Keys/ContentKeys.h"

#include "VorlenkUI/Navigation/Keys/KeyGate.h"
#include "VorlenkUI/Navigation/Keys/KeyboardLog.h"

namespace vorlenk {

bool ContentKeys::handleCompletionStep(const KeyPress& press) {
    if (press.key != KeyPress::Key::leftArrow && press.key != KeyPress::Key::rightArrow)
        return false;
    // Logged ahead of the checks, so a press refused for its modifiers still leaves a trace.
    qCDebug(lcKeyboard).noquote() << "completion step key"
                                  << (press.key == KeyPress::Key::rightArrow ? "→" : "←")
                                  << "modifiers=" << press.modifiers.toInt();
    if (!window_.hardwareKeyboardAttached() || (press.modifiers & chordModifiers))
        return false;
    const bool down = press.key == KeyPress::Key::leftArrow;
    // No claimed column counts as the content column, so the arrows work before any view has taken
    // focus.
    const KeyboardColumn column = editor_.focusedColumn().value_or(KeyboardColumn::content);
    const bool blocked = keyHandlingBlocked(selection_, editor_, window_);
    const qsizetype count = window_.targetTaskCount();
    // The Logbook lists finished tasks; stepping them would reopen them by accident.
    if (column == KeyboardColumn::content && selection_.shownView() != AppView::logbook && !blocked &&
        count > 0) {
        // True steps down, for Left Arrow; false steps up.
        window_.stepCompletion(down);
        return true;
    }
    // The textEditing field holds the whole key gate's answer, so an open popover or quick find
    // also shows as true.
    qCDebug(lcKeyboard).noquote() << "completion step refused: column=" + toRaw(column)
                                  << "view=" + toRaw(selection_.shownView()) << "textEditing=" << blocked
                                  << "selected=" << count;
    return false;
}

bool ContentKeys::handleTaskCreation(const KeyPress& press) {
    if (press.key != KeyPress::Key::returnKey && press.key != KeyPress::Key::space)
        return false;
    if (!window_.hardwareKeyboardAttached() || (press.modifiers & chordModifiers))
        return false;
    // An empty focused column does not equal sidebar, so it passes here too.
    if (editor_.focusedColumn() == KeyboardColumn::sidebar || selection_.shownView() != AppView::lists ||
        keyHandlingBlocked(selection_, editor_, window_))
        return false;
    window_.newTask(press.key == KeyPress::Key::returnKey
                        ? KeyboardCommands::NewTaskPlace::belowSelection
                        : KeyboardCommands::NewTaskPlace::siblingOfSelection);
    return true;
}

} // namespace vorlenk
