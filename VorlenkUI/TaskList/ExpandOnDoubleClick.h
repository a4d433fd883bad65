#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QSet>
#include <optional>

namespace vorlenk {

class CommandContext;
class EditingCommands;
struct TaskItem;

// The task list's double-click: with exactly one task selected it opens that task in the inline editor
// (a header opens its rename field); any other selection does nothing.
struct ExpandOnDoubleClick {
    // The task a double-click opens for this selection; none unless it holds exactly one.
    static std::optional<ID<TaskItem>> target(const QSet<ID<TaskItem>>& selection);
    // Opens it through the command layer; true when something was opened.
    static bool perform(CommandContext& context, EditingCommands& editing);
};

} // namespace vorlenk
