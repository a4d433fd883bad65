#pragma once

#include <QFlags>
#include <QString>

namespace vorlenk {

// The modifier keys of a shortcut, named by their role. On this desktop the command modifier is Ctrl,
// option is Alt and control is the Super key, so the usual Ctrl shortcuts stay where users expect them.
enum class KeyModifier { command = 0x1, shift = 0x2, option = 0x4, control = 0x8 };
Q_DECLARE_FLAGS(KeyModifiers, KeyModifier)
Q_DECLARE_OPERATORS_FOR_FLAGS(KeyModifiers)

// The modifiers as the start of a key sequence's portable text ("Ctrl+Alt+Shift+Meta+"); the toolkit
// writes Meta first, so key sequences are compared as sequences, not as text.
QString portableModifierText(KeyModifiers modifiers);
// The modifiers as shown to the user ("Ctrl+Alt+Shift+Super+"), in the same order.
QString modifierDisplayText(KeyModifiers modifiers);

} // namespace vorlenk
