/*
 * Turns touch gestures into the commands that other classes carry out: row swipes, bulk actions on
 * the targets, choices in the move sheet, row drags and the add button. Commands that take ids get
 * them directly, while those that work on the current targets can be run through withTargets,
 * which swaps the targets for the length of one call. The presentation store is the shared state:
 * sheets and popovers are opened, closed or re-anchored by setting values in it.
 */
#include "VorlenkUI/Commands/Actions/TouchCommands.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

namespace vorlenk {

namespace {

// The open popover again, shown as a sheet.
void asSheet(PresentationStore& presentation) {
    // Works on a copy that is set again, and does nothing when no popover is open. It must
    // therefore run after the call that opens the popover.
    if (std::optional<EditorPopover> popover = presentation.activePopover()) {
        popover->anchor = EditorPopover::Anchor::sheet;
        presentation.setActivePopover(std::move(popover));
    }
}

// The drag code uses taskItem() of the rows accepted here without a null test, so each row kind
// listed must carry a task.
bool isTopLevelRow(const ListRow& row) {
    return row.is<ListRow::Task>() || row.is<ListRow::Header>() || row.is<ListRow::AbsentParent>();
}

} // namespace

void TouchCommands::performSwipe(SwipeAction action, const ID<TaskItem>& id) {
    PresentationStore& presentation = context_.editorNavigation().presentation();
    // What waits for the swipe to settle; the window's commands may be gone by then.
    const auto settled = [this](std::function<void()> effect) {
        // With collapsed columns there is no wait. Otherwise the effect is stored until the timer
        // fires, after this method has returned, so effects must capture the id by copy, not by
        // reference.
        if (context_.navigationSelection().collapsesColumns()) {
            effect();
            return;
        }
        QPointer<CommandContext> self(&context_);
        // The context is also the timer's context object, so Qt drops the pending call when the
        // context is destroyed.
        QTimer::singleShot(swipeDelayMilliseconds, &context_, [self, effect = std::move(effect)] {
            if (self)
                effect();
        });
    };
    switch (action) {
    case SwipeAction::flag:
        flags_.toggleFlag(id);
        return;
    case SwipeAction::move:
        presentation.setMoveSheetTargets(MoveSheetTargets{{id}});
        return;
    case SwipeAction::open:
        settled([this, id] { context_.editorNavigation().openTaskView(id); });
        return;
    case SwipeAction::dates:
        settled([this, id] {
            context_.editorNavigation().presentation().setDatesSheetTarget(DatesSheetTarget{id});
        });
        return;
    case SwipeAction::tags:
        settled([this, id] {
            EditorPopover popover;
            popover.kind = EditorPopover::Kind::tags;
            popover.anchorTaskId = id;
            popover.targetIds = {id};
            popover.purpose = EditorPopover::Purpose::edit;
            // Evaluated when the effect runs, not when the swipe ends, so the anchor fits the
            // column layout at that moment.
            popover.anchor = context_.navigationSelection().collapsesColumns() ? EditorPopover::Anchor::sheet
                                                                               : EditorPopover::Anchor::row;
            context_.editorNavigation().presentation().setActivePopover(std::move(popover));
        });
        return;
    case SwipeAction::trash:
        // The delete command takes no id, so the swiped task is made the target for this one call,
        // whatever is selected.
        withTargets({id}, [this] { trashing_.deleteSelection(); });
        return;
    }
}

void TouchCommands::performBulk(BulkAction action) {
    const std::vector<TaskItem> targets = context_.targetTasks();
    if (targets.empty())
        return;
    // The ids are taken before any command runs; they supply the count in the undo names and the
    // targets of the move sheet.
    const std::vector<ID<TaskItem>> ids = selection_.idsOf(targets);
    PresentationStore& presentation = context_.editorNavigation().presentation();
    switch (action) {
    case BulkAction::complete: {
        // If at least one target is open, the name carries the count of all targets: three targets
        // with one open give a count of 3. If all are completed already, the plain name is used.
        const bool anyOpen =
            std::ranges::any_of(targets, [](const TaskItem& task) { return !task.isCompleted; });
        const QString name =
            anyOpen ? ActionName::completeTasks(qint64(ids.size())) : uiText("command.complete", "Complete");
        // Must be read before the group runs, since the toast is given the newest step from before
        // the action.
        const quint64 before = context_.newestUndoStep();
        context_.inUndoGroup(name, [this] { selection_.completeSelection(); });
        // Asking about open subtasks wrote nothing yet: no toast for a step that is not there.
        if (!presentation.pendingDialog() && context_.usesTouchSurfaces())
            context_.showUndoToast(name, before);
        return;
    }
    case BulkAction::when:
        // Open first, then re-anchor: asSheet changes only a popover that is already active.
        context_.openPopover(EditorPopover::Kind::when);
        asSheet(presentation);
        return;
    case BulkAction::tags:
        context_.openPopover(EditorPopover::Kind::tags);
        asSheet(presentation);
        return;
    case BulkAction::move:
        presentation.setMoveSheetTargets(MoveSheetTargets{ids});
        return;
    case BulkAction::flag: {
        const QString name = ActionName::flagTasks(qint64(ids.size()));
        const quint64 before = context_.newestUndoStep();
        context_.inUndoGroup(name, [this] { flags_.flagSelection(); });
        if (context_.usesTouchSurfaces())
            context_.showUndoToast(name, before);
        return;
    }
    case BulkAction::trash:
        trashing_.deleteSelection();
        return;
    }
}

void TouchCommands::move(const std::vector<ID<TaskItem>>& ids, const MoveDestinationKind& destination) {
    PresentationStore& presentation = context_.editorNavigation().presentation();
    // The sheet is closed before the move, so that whatever the move itself presents comes after
    // it.
    if (presentation.moveSheetTargets())
        presentation.setMoveSheetTargets(std::nullopt);
    // For an area or a project this pointer is null, which makes the upcoming flag false.
    const GtdList* list = std::get_if<GtdList>(&destination);
    const bool upcoming = list && *list == GtdList::upcoming;
    // Each move confirms itself, on touch surfaces too.
    std::visit(Overloaded{
                   [&](GtdList target) {
                       moves_.moveTasksToList(ids, target);
                       // A move to the upcoming list may leave a popover open, and on touch
                       // surfaces that popover is turned into a sheet.
                       if (upcoming && context_.usesTouchSurfaces())
                           asSheet(presentation);
                   },
                   [&](const ID<Area>& area) { moves_.assignTasksToArea(ids, area); },
                   [&](const ID<Project>& project) { moves_.assignTasksToProject(ids, project); },
               },
               destination);
    // A finished move ends selection mode. The upcoming list is the exception and keeps it on.
    if (context_.navigationSelection().isSelecting() && !upcoming)
        context_.navigationSelection().setSelecting(false);
}

// Offsets and destination both count rows as they stand before the move, and the destination is a
// gap from 0 to the row count. The drop is turned into a position before or after a neighbouring
// task, as the reorder command works with task ids rather than row numbers.
void TouchCommands::moveRows(const std::vector<ListRow>& rows, const QList<qsizetype>& offsets,
                             qsizetype destination) {
    if (offsets.size() != 1)
        return;
    const qsizetype moved = offsets.first();
    const qsizetype count = qsizetype(rows.size());
    // Both gaps beside the row leave it where it is: for row 2 these are destinations 2 and 3. The
    // range tests keep the indexing below within the rows.
    if (moved < 0 || moved >= count || destination < 0 || destination > count || destination == moved ||
        destination == moved + 1)
        return;
    const ListRow& row = rows[size_t(moved)];
    const TaskItem* task = row.taskItem();
    if (!task)
        return;
    std::optional<RankPosition<ID<TaskItem>>> anchor;
    if (isTopLevelRow(row)) {
        const auto candidate = [&](qsizetype i) {
            const ListRow& other = rows[size_t(i)];
            return isTopLevelRow(other) && other.taskItem()->id != task->id;
        };
        // Looks down from the gap for the next top-level row and skips subtasks. With rows A, a1,
        // a2, B, C, dragging C to gap 2 passes a2 and gives "before B", so C does not split A from
        // its subtasks.
        for (qsizetype i = destination; i < count && !anchor; ++i)
            if (candidate(i))
                anchor = RankPosition<ID<TaskItem>>::before(rows[size_t(i)].taskItem()->id);
        // Used when no top-level row follows the gap. In the same rows, dragging A to gap 5 finds
        // nothing below and gives "after C".
        for (qsizetype i = destination - 1; i >= 0 && !anchor; --i)
            if (candidate(i))
                anchor = RankPosition<ID<TaskItem>>::after(rows[size_t(i)].taskItem()->id);
    } else if (row.is<ListRow::Subtask>() && task->parentId) {
        // A subtask can be reordered only among its siblings; a drag never changes its parent. A
        // gap that touches neither a sibling nor the parent gives no anchor.
        const ID<TaskItem> parent = *task->parentId;
        const auto sibling = [&](qsizetype i) {
            const ListRow& other = rows[size_t(i)];
            return other.is<ListRow::Subtask>() && other.taskItem()->parentId == parent &&
                   other.taskItem()->id != task->id;
        };
        // The row below the gap is tried before the row above. With rows P, s1, s2, Q, dragging s1
        // to gap 3 finds Q below, which is no sibling, then s2 above, and gives "after s2".
        if (destination < count && sibling(destination)) {
            anchor = RankPosition<ID<TaskItem>>::before(rows[size_t(destination)].taskItem()->id);
        } else if (destination > 0 && sibling(destination - 1)) {
            anchor = RankPosition<ID<TaskItem>>::after(rows[size_t(destination - 1)].taskItem()->id);
        } else if (destination > 0 && rows[size_t(destination - 1)].taskItem() &&
                   rows[size_t(destination - 1)].taskItem()->id == parent) {
            // Dropped right under its parent: before the first of its siblings from there on.
            for (qsizetype i = destination; i < count && !anchor; ++i)
                if (sibling(i))
                    anchor = RankPosition<ID<TaskItem>>::before(rows[size_t(i)].taskItem()->id);
        }
    }
    if (!anchor)
        return;
    // The order is kept per container, so without a key for the task there is nothing to reorder
    // in.
    const std::optional<ContainerKey> key = placement_.containerKey(task->id);
    if (!key)
        return;
    // Feedback is given only for a reorder that was applied.
    if (moves_.reorderTasks({task->id}, *key, *anchor) == PerformOutcome::applied)
        context_.addDropFeedback();
}

// Outside selection mode, or for a row that is not selected, the action concerns that row alone
// and the selection is ignored.
std::vector<ID<TaskItem>> TouchCommands::rowActionTargets(const ID<TaskItem>& id) {
    const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
    if (!context_.navigationSelection().isSelecting() || !selected.contains(id))
        return {id};
    std::vector<ID<TaskItem>> ids;
    const std::shared_ptr<const ListModel> model = context_.pages().sharedListModel();
    // The set has no order of its own, so the ids are collected by walking the page from top to
    // bottom. Selected tasks without a row on the page are left out.
    for (const ListModel::Section& section : model->sections)
        for (const ListRow& row : section.rows)
            if (const TaskItem* task = row.taskItem(); task && selected.contains(task->id))
                ids.push_back(task->id);
    return ids;
}

// The earlier override is put back afterwards, so calls can be nested. The override lasts only for
// the call itself: work that the command puts off until later sees the restored targets.
void TouchCommands::withTargets(const std::vector<ID<TaskItem>>& ids, const std::function<void()>& command) {
    std::optional<std::vector<ID<TaskItem>>> previous = context_.targetOverride();
    context_.setTargetOverride(ids);
    command();
    context_.setTargetOverride(std::move(previous));
}

// Needs both one of these three views and a current item in it; a view with nothing chosen gives
// no place to add to.
bool TouchCommands::canAddInPlace() const {
    const AppView view = context_.navigationSelection().shownView();
    if (view != AppView::lists && view != AppView::tags && view != AppView::collections)
        return false;
    return context_.navigationSelection().currentItem().has_value();
}

void TouchCommands::addFromTouchShell() {
    // The switch to the inbox must come before the new task is made, because the placement passed
    // on names only the end position and no list.
    if (!canAddInPlace())
        context_.navigationSelection().showList(GtdList::inbox);
    creation_.newTask(NewTaskPlacement{NewTaskPlacement::End{}});
}

} // namespace vorlenk
