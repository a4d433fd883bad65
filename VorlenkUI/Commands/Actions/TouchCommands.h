#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkUI/Commands/BulkAction.h"
#include "VorlenkUI/Commands/SwipeAction.h"

#include <QList>
#include <functional>
#include <variant>
#include <vector>

namespace vorlenk {

class CommandContext;
class CreationCommands;
class FlagCommands;
class MoveCommands;
class MoveToTrashCommands;
class PlacementCommands;
class SelectionCommands;
struct ListRow;

// The touch surfaces of one window: swipes, bulk actions, the move sheet and dragging a row within its
// section.
class TouchCommands {
public:
    TouchCommands(CommandContext& context, FlagCommands& flags, SelectionCommands& selection,
                  MoveToTrashCommands& trashing, MoveCommands& moves, PlacementCommands& placement,
                  CreationCommands& creation)
        : context_(context), flags_(flags), selection_(selection), trashing_(trashing), moves_(moves),
          placement_(placement), creation_(creation) {}

    // A sheet, popover or page a swipe opens waits for the swipe to settle in the two-column layout.
    void performSwipe(SwipeAction action, const ID<TaskItem>& id);
    // Nothing without targets. Complete and flag are one undo step each, whatever they did.
    void performBulk(BulkAction action);
    // The move-to menu and sheet: a list, an area or a project. Ends selection mode, except for Upcoming,
    // whose When popover still works on the selection.
    using MoveDestinationKind = std::variant<GtdList, ID<Area>, ID<Project>>;
    void move(const std::vector<ID<TaskItem>>& ids, const MoveDestinationKind& destination);
    // One row dragged to another place of its section; a top-level row stays among top-level rows and a
    // subtask among its siblings.
    void moveRows(const std::vector<ListRow>& rows, const QList<qsizetype>& offsets, qsizetype destination);
    // The selection, in page order, when the row is part of it in selection mode; else the row alone.
    std::vector<ID<TaskItem>> rowActionTargets(const ID<TaskItem>& id);
    // Runs the command with targetTasks() answering the given tasks.
    void withTargets(const std::vector<ID<TaskItem>>& ids, const std::function<void()>& command);
    // A task can be added to the page shown: Lists, Tags and Collections with an item.
    bool canAddInPlace() const;
    // New Task at the end of the page shown, else of the Inbox.
    void addFromTouchShell();
    // How long a swipe's sheet, popover or page waits for the swipe to settle.
    static constexpr int swipeDelayMilliseconds = 350;

private:
    CommandContext& context_;
    FlagCommands& flags_;
    SelectionCommands& selection_;
    MoveToTrashCommands& trashing_;
    MoveCommands& moves_;
    PlacementCommands& placement_;
    CreationCommands& creation_;
};

} // namespace vorlenk
