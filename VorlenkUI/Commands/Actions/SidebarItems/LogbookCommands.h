#pragma once

#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkUI/Commands/LogbookSweepScope.h"

namespace vorlenk {

class CommandContext;

// The Logbook's commands of one window: sweeping completed items into it and putting logged items back
// (moving them to the Trash is MoveToTrashCommands').
class LogbookCommands {
public:
    explicit LogbookCommands(CommandContext& context) : context_(context) {}

    EntitySelection sweepSelection(LogbookSweepScope scope);
    bool canSweep(LogbookSweepScope scope);
    bool canSweepCompleted() { return canSweep(LogbookSweepScope::all); }
    // The completed items the page on screen shows.
    EntitySelection currentViewSweepSelection();
    void sweepCompleted(LogbookSweepScope scope);
    void restoreFromLogbook(const EntitySelection& selection);
    // The Logbook's put back, with completion feedback.
    void putBackWithFeedback(const EntitySelection& selection);

private:
    CommandContext& context_;
};

} // namespace vorlenk
