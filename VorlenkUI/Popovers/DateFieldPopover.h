#pragma once

#include "VorlenkUI/Navigation/Presentation/EditorPopover.h"
#include "VorlenkUI/Popovers/DateFieldContent.h"

#include <memory>

namespace vorlenk {

class WorkspaceActions;

// Adapts the window's open When or Deadline popover to the date popover's body: the date shown is the
// first target's, presets are offered only for editing the start date (not for the deadline, nor when a
// day is picked for an Upcoming group), a committed day goes to every target in one command, and closing
// clears the window's popover.
struct DateFieldPopover {
    static std::unique_ptr<DateFieldContent> make(WorkspaceActions& actions, const EditorPopover& popover,
                                                  QObject* parent = nullptr);
    // What a committed day (none: clear) writes for the popover.
    static void commit(WorkspaceActions& actions, const EditorPopover& popover,
                       const std::optional<DayDate>& day);
    static void close(WorkspaceActions& actions);
};

} // namespace vorlenk
