/*
 * Joins modifier text and key text; without a key the result is empty, even if modifiers are set.
 */
#include "VorlenkUI/Model/KeyCommand.h"

namespace vorlenk {

QString KeyCommand::keySequence() const {
    if (!key)
        return {};
    return portableModifierText(modifiers) + key->portableText();
}

QString KeyCommand::shortcutText() const {
    if (!key)
        return {};
    return modifierDisplayText(modifiers) + key->displayText();
}

} // namespace vorlenk
