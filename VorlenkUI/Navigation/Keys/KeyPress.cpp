/*
 * Builds key presses from named keys or from Qt's key events, so that both reach the handlers in
 * the same form.
 */
#include "VorlenkUI/Navigation/Keys/KeyPress.h"

namespace vorlenk {

// Space and Return get the characters they type; the other named keys carry empty text.
KeyPress KeyPress::special(Key key, Modifiers modifiers) {
    QString text;
    if (key == Key::space)
        text = QStringLiteral(" ");
    else if (key == Key::returnKey)
        text = QStringLiteral("\r");
    return {key, modifiers, text};
}

KeyPress KeyPress::fromQt(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    Modifiers ours;
    if (modifiers.testFlag(Qt::ShiftModifier))
        ours |= Modifier::shift;
    if (modifiers.testFlag(Qt::ControlModifier))
        ours |= Modifier::control;
    if (modifiers.testFlag(Qt::AltModifier))
        ours |= Modifier::option;
    if (modifiers.testFlag(Qt::MetaModifier))
        ours |= Modifier::command;
    // Kept as information only: chordModifiers leaves it out, so a keypad press still counts as a
    // bare key.
    if (modifiers.testFlag(Qt::KeypadModifier))
        ours |= Modifier::numericPad;
    Key key = Key::character;
    switch (qtKey) {
    case Qt::Key_Left:
        key = Key::leftArrow;
        break;
    case Qt::Key_Right:
        key = Key::rightArrow;
        break;
    case Qt::Key_Up:
        key = Key::upArrow;
        break;
    case Qt::Key_Down:
        key = Key::downArrow;
        break;
    // Main and keypad Enter become one key, so handlers test for returnKey alone.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = Key::returnKey;
        break;
    case Qt::Key_Space:
        key = Key::space;
        break;
    // A PC keyboard's Delete key deletes the selection as Backspace does; alone it did nothing at all.
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        key = Key::deleteBackward;
        break;
    case Qt::Key_Escape:
        key = Key::escape;
        break;
    case Qt::Key_Tab:
        key = Key::tab;
        break;
    case Qt::Key_Home:
        key = Key::home;
        break;
    case Qt::Key_End:
        key = Key::end;
        break;
    case Qt::Key_PageUp:
        key = Key::pageUp;
        break;
    case Qt::Key_PageDown:
        key = Key::pageDown;
        break;
    default:
        // A key not named above is judged by its text: Shift with "?" stays a character, while a
        // lone modifier, which types nothing, becomes other.
        key = text.isEmpty() ? Key::other : Key::character;
        break;
    }
    return {key, ours, text};
}

} // namespace vorlenk
