#pragma once

#include "VorlenkUI/Model/KeyCommand.h"
#include "VorlenkUI/Model/QuickEntryShortcut.h"

#include <vector>

namespace vorlenk {

// The command catalogue: one entry per command with its menu and default shortcut, fixed for the life of
// the process. Only the Quick Entry command's shortcut follows a setting (the global hot key).
class KeyCommands {
public:
    // Every entry, in catalogue order (not the order of the commands' declaration).
    static const std::vector<KeyCommand>& table();
    // The entry of a command; for Quick Entry the given shortcut replaces the catalogue's unless standard.
    static KeyCommand command(CommandID id,
                              const QuickEntryShortcut& quickEntry = QuickEntryShortcut::standard());
    // The entries of one menu in catalogue order, those without a key included.
    static std::vector<KeyCommand> commandsIn(CommandMenuGroup group);
    // A second shortcut the shortcuts sheet shows: Back and Forward also answer Ctrl+Super with an arrow.
    static std::optional<KeyCommand> alternateShortcut(CommandID id);
};

} // namespace vorlenk
