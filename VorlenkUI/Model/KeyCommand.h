#pragma once

#include "VorlenkUI/Model/CommandID.h"
#include "VorlenkUI/Model/CommandMenuGroup.h"
#include "VorlenkUI/Model/KeyModifiers.h"
#include "VorlenkUI/Model/KeySpec.h"

#include <optional>

namespace vorlenk {

// One entry of the command catalogue: the command, its menu, its shortcut (none without a key) and
// whether it works; a menu item of a command that does not work is shown disabled.
struct KeyCommand {
    CommandID id = CommandID::newTask;
    CommandMenuGroup menu = CommandMenuGroup::task;
    std::optional<KeySpec> key;
    KeyModifiers modifiers;
    bool isImplemented = true;

    QString title() const { return commandTitle(id); }
    // The shortcut as a key sequence's portable text ("Ctrl+Shift+N"); empty without a key.
    QString keySequence() const;
    // The shortcut as shown to the user ("Ctrl+Shift+N", "Super+Space"); empty without a key.
    QString shortcutText() const;

    bool operator==(const KeyCommand&) const = default;
};

} // namespace vorlenk
