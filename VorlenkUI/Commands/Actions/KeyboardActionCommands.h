#pragma once

#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QList>
#include <QSet>
#include <QtGlobal>
#include <optional>

namespace vorlenk {

class CommandContext;
class EditingCommands;
class KeyboardStores;
class MoveCommands;
class MoveToTrashCommands;
class ProjectCommands;
class SelectionCommands;
class SidebarItemCommands;
struct SelectionStep;
struct VimAction;

// The keyboard of one window: the Vim keys and the list keys of both schemes.
// What a key does depends on the column with the keyboard (the content column
// when none has it) and the view shown.
class KeyboardActionCommands {
public:
    KeyboardActionCommands(CommandContext& context, MoveCommands& moves, EditingCommands& editing,
                           SelectionCommands& selection, MoveToTrashCommands& trashing,
                           SidebarItemCommands& sidebarItems, ProjectCommands& projects)
        : context_(context), moves_(moves), editing_(editing), selection_(selection), trashing_(trashing),
          sidebarItems_(sidebarItems), projects_(projects) {}

    void performVimAction(const VimAction& action, KeyboardStores& stores);
    // Moves or extends the selection of the column with the keyboard (the content
    // column when none has it).
    void moveSelection(const SelectionStep& step, KeyboardStores& stores);
    // Moves the selection of the page shown (toEnd: to the first row for a step
    // of 0, else the last); it never wraps around, stops at either end and leaves
    // one row selected, or with `extend` the rows from the anchored row to the
    // one the step lands on (task rows only).
    void stepContentSelection(const SelectionStep& step, KeyboardStores& stores);
    // The same through the sidebar of the shown view (for the Logbook, through
    // its periods).
    void stepSidebarSelection(qsizetype step, bool toEnd, KeyboardStores& stores);
    // Select All: every row the page shown holds as its own (for the Logbook and the
    // Trash, their own rows), never a parent drawn dimmed above its subtasks for
    // context; nothing on a page without rows to select.
    bool canSelectAll(KeyboardStores& stores) const;
    void selectAll(KeyboardStores& stores);
    // A click on a task row among the selectable rows of its list, in order. A
    // plain click selects the row alone and `toggle` (Ctrl) adds or removes it,
    // both anchoring the range there; `range` (Shift) selects the rows from the
    // anchor to it, added to the selection with `toggle`, and keeps the anchor.
    // A range passes over the dimmed context parents between its ends.
    void clickRow(const ID<TaskItem>& row, bool toggle, bool range, const QList<ID<TaskItem>>& rows);
    void deleteForKeyboard(bool contentFocused, KeyboardStores& stores);

private:
    // The task rows the keys walk on the page shown, in order; none on a page whose
    // rows are not tasks (the Logbook, the Trash).
    std::optional<QList<ID<TaskItem>>> contentTaskRows(KeyboardStores& stores) const;
    void selectTaskRows(const SelectionStep& step, const QList<ID<TaskItem>>& rows);
    // The row a step lands on from the place the last move took the selected tasks from, while they are
    // still the selection; none otherwise.
    std::optional<ID<TaskItem>> fromLeftPlace(const SelectionStep& step, const QSet<ID<TaskItem>>& selection,
                                              const QList<ID<TaskItem>>& rows) const;
    // The rows from the anchor to `end` but the context parents between them.
    QSet<ID<TaskItem>> rangeTo(const ID<TaskItem>& end, bool endClicked,
                               const QList<ID<TaskItem>>& rows) const;
    // The tasks the page on screen shows only as dimmed parents of its own subtasks.
    QSet<ID<TaskItem>> contextRowIds() const;
    // Selects the rows as the keys or a click chose them, remembered to tell a later change made
    // elsewhere.
    void selectRows(const QSet<ID<TaskItem>>& rows);

    CommandContext& context_;
    MoveCommands& moves_;
    EditingCommands& editing_;
    SelectionCommands& selection_;
    MoveToTrashCommands& trashing_;
    SidebarItemCommands& sidebarItems_;
    ProjectCommands& projects_;
    // The ends of the range the list keys extend: where it started and the row it
    // reaches, and the rows chosen one by one that stay selected beside it.
    std::optional<ID<TaskItem>> selectionAnchor_;
    std::optional<ID<TaskItem>> selectionCursor_;
    QSet<ID<TaskItem>> selectionKept_;
    QSet<ID<TaskItem>> madeSelection_;
};

} // namespace vorlenk
