#pragma once

#include "VorlenkCore/Records/ID.h"

namespace vorlenk {

class CommandContext;
struct TaskItem;

// Flagging tasks in one window: one task from its row, its editor or a swipe, or the targets at once.
// A project's flag is the project's own, in ProjectCommands.
class FlagCommands {
public:
    explicit FlagCommands(CommandContext& context) : context_(context) {}

    void toggleFlag(const ID<TaskItem>& id);
    // Unflags the targets when all are flagged, else flags them all.
    void flagSelection();

private:
    CommandContext& context_;
};

} // namespace vorlenk
