/*
 * Carries a drag of the add control over a task list and creates a task where it is let go.
 * begin() opens the drag in the shared session, each move() turns the pointer's place into a
 * target and a mark, and end() takes the last target, closes the drag and creates the task. The
 * session holds the cancel zone, the window's bounds and the target, while the point, the
 * cancelled state and the mark are kept here. Without an add drag in the session, move() and end()
 * do nothing.
 */
#include "VorlenkUI/Drags/AddPlaceDrag.h"

#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/AddControlCommands.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/DraftCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/PlacementCommands.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <algorithm>
#include <cmath>

namespace vorlenk {

namespace {

// Null when there is no list, the id is empty, or no line has that id.
const TaskListEntry* lineOf(const TaskListViewModel* list, const QString& rowId) {
    if (!list || rowId.isEmpty())
        return nullptr;
    const TaskListLines& lines = list->rows().entries();
    const auto found = std::ranges::find(lines, rowId, &TaskListEntry::id);
    return found == lines.end() ? nullptr : &*found;
}

QString zoneName(const DropTarget& target) {
    if (const auto* row = target.get<DropTarget::Row>())
        return row->zone == DropZone::before ? QStringLiteral("before") : QStringLiteral("after");
    return QStringLiteral("section");
}

} // namespace

AddPlaceDrag::AddPlaceDrag(CommandContext& context, AddControlCommands& addControl, DraftCommands& drafts,
                           CreationCommands& creation, PlacementCommands& placement, EditingCommands& editing,
                           DragSession& session, QObject* parent)
    : QObject(parent), context_(context), addControl_(addControl), drafts_(drafts), creation_(creation),
      placement_(placement), editing_(editing), session_(session) {
    // A change of the add drag made elsewhere in the session reaches this object's listeners too.
    connect(&session_, &DragSession::addDragChanged, this, &AddPlaceDrag::changed);
}

QString AddPlaceDrag::title() const {
    return uiText("command.newTask", "New Task");
}

bool AddPlaceDrag::cancels(QPointF point, const QRectF& cancelZone, const QRectF& window) {
    // A point that is not finite lies nowhere, so it cancels before the rectangles are asked.
    if (!std::isfinite(point.x()) || !std::isfinite(point.y()))
        return true;
    if (cancelZone.contains(point))
        return true;
    // The bounds are drawn in on every side, so the margin along the window's edge cancels as
    // well.
    const QRectF inner = window.adjusted(cancelMargin, cancelMargin, -cancelMargin, -cancelMargin);
    return !inner.contains(point);
}

std::optional<DropTarget> AddPlaceDrag::target(const TaskListEntry& line, double y, double height) {
    if (!std::isfinite(y) || !std::isfinite(height) || height <= 0)
        return std::nullopt;
    switch (line.kind) {
    case TaskListEntry::Kind::task:
        if (!line.taskId || !line.draggable)
            return std::nullopt;
        // The row is split at half its height: at a height of 40, a y of 19 is before and a y of
        // 20 is after.
        return DropTarget{DropTarget::Row{*line.taskId, y < height / 2 ? DropZone::before : DropZone::after}};
    case TaskListEntry::Kind::section:
        return DropTarget{DropTarget::Section{line.sectionId}};
    default:
        return std::nullopt;
    }
}

bool AddPlaceDrag::begin(QPointF point, QRectF cancelZone, QRectF window) {
    const std::optional<AddControlPlan> plan = addControl_.addControlPlan();
    // Only tasks are placed by dragging in this window: projects and subtasks have their own commands.
    if (!plan || plan->drag != AddDragKind::task)
        return false;
    // The session carries one drag at a time, so a running one of another kind is left alone.
    if (session_.addDrag() || session_.sidebarDrag() || session_.isDragging())
        return false;
    // The state here is set before the session takes the drag, so a listener woken by the
    // session's signal reads the new values.
    point_ = point;
    cancelled_ = cancels(point, cancelZone, window);
    // A target left by an earlier drag is dropped, or an end() with no move() before it would
    // create a task there.
    session_.setTarget(std::nullopt);
    setMark({}, {});
    session_.setAddDrag(AddDragState{AddDragKind::task, cancelZone, window});
    emit changed();
    return true;
}

void AddPlaceDrag::move(QPointF point, QObject* list, const QString& rowId, double y, double height) {
    const std::optional<AddDragState> drag = session_.addDrag();
    if (!drag)
        return;
    point_ = point;
    cancelled_ = cancels(point, drag->cancelZone, drag->window);
    std::optional<DropTarget> place;
    // An object that is not a task list casts to null and gives no line, which leaves no place.
    const TaskListEntry* line = lineOf(qobject_cast<TaskListViewModel*>(list), rowId);
    if (!cancelled_ && line)
        place = target(*line, y, height);
    // A place the command layer gives no draft for takes nothing.
    if (place && !drafts_.taskDraft(*place))
        place.reset();
    // Set on every move, also to nothing, so the target and the mark do not outlast the line the
    // pointer has left.
    session_.setTarget(place);
    setMark(place ? rowId : QString(), place ? zoneName(*place) : QString());
    emit changed();
}

bool AddPlaceDrag::end(bool commit, QObject* list) {
    const std::optional<AddDragState> drag = session_.addDrag();
    if (!drag)
        return false;
    // The release brings no point of its own; the last one from begin() or move() is judged again.
    const bool cancelled = !commit || cancels(point_, drag->cancelZone, drag->window);
    // The place and the list's lines are read before endDrag() closes the drag, because the choice
    // below still needs them.
    const std::optional<DropTarget> place = session_.target();
    const auto* tasks = qobject_cast<TaskListViewModel*>(list);
    const bool hasLines =
        tasks && std::ranges::any_of(tasks->rows().entries(), [](const TaskListEntry& line) {
            return line.kind == TaskListEntry::Kind::task || line.kind == TaskListEntry::Kind::section;
        });
    session_.endDrag();
    setMark({}, {});
    cancelled_ = false;
    emit changed();
    if (cancelled)
        return false;
    if (place)
        return newTaskAt(*place).has_value();
    // Let go between the lines of a list: nothing. On a page with none, the new task goes where the
    // button's click puts it.
    if (hasLines)
        return false;
    const AppView view = context_.navigationSelection().shownView();
    // These two pages get no task, though the result is still true.
    if (view == AppView::logbook || view == AppView::trash)
        return true;
    creation_.newTask(NewTaskPlacement{NewTaskPlacement::BeforeSelection{}});
    return true;
}

// Creates the task in three steps: the draft for the place gives its fields, the place gives its
// rank, and the editor opens only once createTask() has succeeded. Each early return gives no id.
std::optional<ID<TaskItem>> AddPlaceDrag::newTaskAt(const DropTarget& place) {
    if (!creation_.canCreateTask())
        return std::nullopt;
    const std::optional<TaskDraft> draft = drafts_.taskDraft(place);
    if (!draft)
        return std::nullopt;
    const CaptureDestination destination = draft->destination();
    // The patch is worked out from the destination and the draft's dates together, so the dates
    // below are taken from it rather than from the draft.
    const CaptureTaskPatch patch =
        CaptureDestination::taskPatch(destination, draft->startDate, draft->dueDate);
    TaskItem task = TaskItem::makeNew(QString(), patch.status, patch.projectId, patch.areaId, draft->tagIds,
                                      std::nullopt, context_.now());
    task.startDate = patch.startDate;
    task.dueDate = patch.dueDate;
    // Ranked straight into its place among the top-level tasks: beside the row (its parent's, for a
    // subtask's row), or above the first task under a section's header.
    std::optional<RankPosition<ID<TaskItem>>> position = draft->rankAnchor;
    if (const auto* row = place.get<DropTarget::Row>()) {
        const std::optional<TaskItem> beside = context_.store().task(row->taskId);
        // Dropped after a subtask's row, the new task follows the parent, not the subtask. A row
        // whose task the store no longer has is used as its own anchor.
        const ID<TaskItem> anchor = beside && beside->parentId ? *beside->parentId : row->taskId;
        position = row->zone == DropZone::before ? RankPosition<ID<TaskItem>>::before(anchor)
                                                 : RankPosition<ID<TaskItem>>::after(anchor);
    } else if (const auto* section = place.get<DropTarget::Section>()) {
        // A section that is not shown, or has no top-level task, leaves the draft's anchor in
        // force.
        for (const ListModel::Section& shown : context_.pages().listModel().sections)
            if (shown.id == section->sectionId)
                for (const TaskItem& first : shown.tasks())
                    if (!first.parentId) {
                        position = RankPosition<ID<TaskItem>>::before(first.id);
                        break;
                    }
    }
    // With no position at all, the task goes to the end of the destination's container.
    const RankSlot<ID<TaskItem>> slot =
        position
            ? placement_.rankSlot(*position)
            : RankResolver::rootSlot(RankPosition<ID<TaskItem>>::end(),
                                     context_.store().captureContainer(destination), QSet<ID<TaskItem>>{});
    if (!creation_.createTask(task, slot, title()))
        return std::nullopt;
    editing_.openEditor(task.id);
    return task.id;
}

void AddPlaceDrag::setMark(const QString& rowId, const QString& zone) {
    markRowId_ = rowId;
    markZone_ = zone;
}

} // namespace vorlenk

#include "moc_AddPlaceDrag.cpp"
