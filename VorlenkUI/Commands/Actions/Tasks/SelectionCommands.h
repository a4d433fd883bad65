#pragma once

#include "VorlenkCore/Mutations/TrashScope.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
class CompletionCommands;
class ProjectCommands;
class TrashViewCommands;

// The commands of one window on the selected rows: completing, flagging, deleting and moving them to the
// Trash, and what is selected once they left the page.
class SelectionCommands {
public:
    SelectionCommands(CommandContext& context, CompletionCommands& completion, ProjectCommands& projects,
                      TrashViewCommands& trashView)
        : context_(context), completion_(completion), projects_(projects), trashView_(trashView) {}

    // Commands on the selection.
    // Reopens the targets when all are completed, else completes them all.
    void completeSelection();
    // Unflags the targets when all are flagged, else flags them all.
    void flagSelection();
    // In the Trash asks before deleting the selected rows for good; elsewhere moves the targets to the
    // Trash, asking first about repeating ones; without targets deletes the selected sidebar item.
    void deleteSelection();
    void trashTasks(const std::vector<ID<TaskItem>>& ids, TrashScope scope);
    void markReviewed(const ID<Project>& id);
    // The row of the page on screen selected once the tasks have left it.
    std::optional<ID<TaskItem>> selectionAfterRemoving(const std::vector<ID<TaskItem>>& ids);
    // Tasks that left the page leave the selection: while picking, the picked ones go (and picking ends
    // when none is left); otherwise `next` becomes the selection.
    void deselectRemoved(const std::vector<ID<TaskItem>>& ids, const std::optional<ID<TaskItem>>& next);
    // The tasks' identifiers, in order.
    static std::vector<ID<TaskItem>> idsOf(const std::vector<TaskItem>& tasks);

private:
    CommandContext& context_;
    CompletionCommands& completion_;
    ProjectCommands& projects_;
    TrashViewCommands& trashView_;
};

} // namespace vorlenk
