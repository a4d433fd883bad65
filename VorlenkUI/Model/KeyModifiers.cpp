/*
 * Writes a set of modifiers as text by walking one table, so both forms keep the same order
 * whatever the flags' numeric values.
 */
#include "VorlenkUI/Model/KeyModifiers.h"

#include <array>

namespace vorlenk {
namespace {

struct ModifierName {
    KeyModifier modifier;
    const char* portable;
    const char* shown;
};

// The row order is the text order: command with shift gives "Ctrl+Shift+". Each text ends in "+",
// so a key's text can follow directly. Only control differs between the two forms.
constexpr std::array<ModifierName, 4> names{{{KeyModifier::command, "Ctrl+", "Ctrl+"},
                                             {KeyModifier::option, "Alt+", "Alt+"},
                                             {KeyModifier::shift, "Shift+", "Shift+"},
                                             {KeyModifier::control, "Meta+", "Super+"}}};

} // namespace

QString portableModifierText(KeyModifiers modifiers) {
    QString text;
    for (const ModifierName& name : names)
        if (modifiers.testFlag(name.modifier))
            text += QLatin1String(name.portable);
    return text;
}

QString modifierDisplayText(KeyModifiers modifiers) {
    QString text;
    for (const ModifierName& name : names)
        if (modifiers.testFlag(name.modifier))
            text += QLatin1String(name.shown);
    return text;
}

} // namespace vorlenk
