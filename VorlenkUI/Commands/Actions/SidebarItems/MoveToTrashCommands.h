#pragma once

#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkCore/Mutations/ContentChoices.h"
#include "VorlenkCore/Mutations/TrashScope.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <optional>
#include <vector>

namespace vorlenk {

class CommandContext;
class SelectionCommands;
class TrashViewCommands;
struct SidebarItem;

// Everything one window moves to the Trash: the window's Delete (Move to Trash) on the selected rows or
// the selected sidebar item, tasks, projects and logged rows. Emptying the Trash and putting things back
// are the Trash view's own, in TrashViewCommands.
class MoveToTrashCommands {
public:
    MoveToTrashCommands(CommandContext& context, SelectionCommands& selection, TrashViewCommands& trashView)
        : context_(context), selection_(selection), trashView_(trashView) {}

    // In the Trash asks before deleting the selected rows for good; elsewhere moves the targets to the
    // Trash, asking first about repeating ones; without targets deletes the selected sidebar item.
    void deleteSelection();
    void trashTasks(const std::vector<ID<TaskItem>>& ids, TrashScope scope);
    // Asks first, except for a project without tasks, which goes to the Trash at once.
    void deleteSidebarItem(const SidebarItem& item);
    void trashProject(const ID<Project>& id, TrashContents contents);
    // Logged rows to the Trash, one undo step, confirmed in a toast.
    void moveToTrash(const EntitySelection& selection);
    // The Logbook's confirmed Move to Trash: warning feedback, then the move.
    void moveToTrashWithFeedback(const EntitySelection& selection);

private:
    // Moves the tasks, then selects `next` where they stood.
    void trashTasks(std::vector<ID<TaskItem>> ids, TrashScope scope, std::optional<ID<TaskItem>> next);

    CommandContext& context_;
    SelectionCommands& selection_;
    TrashViewCommands& trashView_;
};

} // namespace vorlenk
