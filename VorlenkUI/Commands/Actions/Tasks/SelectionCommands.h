#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
class CompletionCommands;

// The commands of one window on the selected rows: completing them, marking a project reviewed, and what
// is selected once rows left the page.
class SelectionCommands {
public:
    SelectionCommands(CommandContext& context, CompletionCommands& completion)
        : context_(context), completion_(completion) {}

    // Commands on the selection.
    // Reopens the targets when all are completed, else completes them all.
    void completeSelection();
    void markReviewed(const ID<Project>& id);
    // The row of the page on screen selected once the tasks have left it.
    std::optional<ID<TaskItem>> selectionAfterRemoving(const std::vector<ID<TaskItem>>& ids);
    // The same for the tasks the set holds: a long selection is asked as it is, not hashed again.
    std::optional<ID<TaskItem>> selectionAfterRemoving(const QSet<ID<TaskItem>>& removed);
    // Tasks that left the page leave the selection: while picking, the picked ones go (and picking ends
    // when none is left); otherwise `next` becomes the selection.
    void deselectRemoved(const std::vector<ID<TaskItem>>& ids, const std::optional<ID<TaskItem>>& next);
    // The tasks' identifiers, in order.
    static std::vector<ID<TaskItem>> idsOf(const std::vector<TaskItem>& tasks);

private:
    CommandContext& context_;
    CompletionCommands& completion_;
};

} // namespace vorlenk
