#pragma once

#include "VorlenkUI/Commands/Add/AddCommand.h"
#include "VorlenkUI/Commands/Add/AddControlPlan.h"
#include "VorlenkUI/Commands/Add/AddScreen.h"

#include <optional>

namespace vorlenk {

class CollectionCommands;
class CommandContext;
class DraftCommands;
class HeadingCommands;
class PlanCommands;
class ProjectCommands;
class SidebarItemCommands;
class TagCommands;

// The add control of one window: the screen it stands on, what it offers there (none: hidden), and its
// commands.
class AddControlCommands {
public:
    AddControlCommands(CommandContext& context, DraftCommands& drafts, SidebarItemCommands& sidebarItems,
                       HeadingCommands& headings, ProjectCommands& projects, TagCommands& tags,
                       CollectionCommands& collections, PlanCommands& plans)
        : context_(context), drafts_(drafts), sidebarItems_(sidebarItems), headings_(headings),
          projects_(projects), tags_(tags), collections_(collections), plans_(plans) {}

    AddScreen addScreen();
    std::optional<AddControlPlan> addControlPlan();
    // False only for Inbox Task, which the control hands to the quick-entry panel itself; every other
    // command returns true, also when there was nothing to do (New Task in the Logbook).
    bool runAddCommand(AddCommand command);

private:
    CommandContext& context_;
    DraftCommands& drafts_;
    SidebarItemCommands& sidebarItems_;
    HeadingCommands& headings_;
    ProjectCommands& projects_;
    TagCommands& tags_;
    CollectionCommands& collections_;
    PlanCommands& plans_;
};

} // namespace vorlenk
