#pragma once

#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/Popovers/DateFieldContent.h"

#include <memory>

namespace vorlenk {

class CommandContext;
class EditingCommands;
class StatusGroupCommands;

// Adapts the window's open When or Deadline popover to the date popover's body: the date shown is the
// first target's, presets are offered only for editing the start date (not for the deadline, nor when a
// day is picked for an Upcoming group), a committed day goes to every target in one command, and closing
// clears the window's popover.
struct DateFieldPopover {
    static std::unique_ptr<DateFieldContent> make(CommandContext& context, EditingCommands& editing,
                                                  StatusGroupCommands& statusGroups,
                                                  const EditorPopover& popover, QObject* parent = nullptr);
    // What a committed day (none: clear) writes for the popover.
    static void commit(EditingCommands& editing, StatusGroupCommands& statusGroups,
                       const EditorPopover& popover, const std::optional<DayDate>& day);
    static void close(CommandContext& context);
};

} // namespace vorlenk
