/*
 * Turns the pointer's position during a drag over one list page into a landing place, a mark to
 * draw and, on letting go, a move or conversion command. The views call in with a point, target()
 * picks the place from its geometry, and followDrag or letGoDrag hands the row or line found there
 * to the methods below. With a DragSession, beginDrag comes first, trackDrag writes the target
 * into the session as the pointer moves, and dropDragged performs what the session holds. Without
 * one, dropTarget works the target out afresh from the row under the pointer. The command drops
 * tell whether anything changed by comparing the undo serial before and after.
 */
#include "VorlenkUI/TaskList/TaskListDrag.h"

#include "Platform/Undo/UndoManager.h"
#include "VorlenkCore/Gtd/Drops/DropZone.h"
#include "VorlenkCore/Mutations/MutationHandling.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/Tasks/ConversionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/StatusGroupCommands.h"
#include "VorlenkUI/Design/Appearance/DisplayAccessibility.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"
#include "VorlenkUI/Sidebar/Drops/DragSession.h"
#include "VorlenkUI/Sidebar/Drops/TaskDragCard.h"
#include "VorlenkUI/TaskList/Drops/ListDropHandling.h"
#include "VorlenkUI/TaskList/Rules/DragEdgeScroll.h"
#include "VorlenkUI/TaskList/Rules/RowShiftEasing.h"
#include "VorlenkUI/TaskList/Rules/TaskListRowRules.h"

#include <QDrag>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPointer>
#include <algorithm>

namespace vorlenk {

namespace {
// The drop descriptions go to this category at debug level, so the Qt filter rule
// "vorlenk.dragdrop.debug=false" silences them.
Q_LOGGING_CATEGORY(lcDragDrop, "vorlenk.dragdrop")
}

// rows_ and model_ are kept as references, model_ to the page's shared pointer itself and not to a
// copy of it. When the page puts a new model in that pointer, the next drop reads the new
// sections; a copied pointer would go on showing the old ones.
TaskListDrag::TaskListDrag(ViewPage page, Topics topics, const TaskListRows& rows,
                           const std::shared_ptr<const ListModel>& model, HeaderDrop headerDrop,
                           bool rowsAcceptDrops, QObject* parent)
    : QObject(parent), page_(std::move(page)), context_(topics.context), moves_(topics.moves),
      conversion_(topics.conversion), statusGroups_(topics.statusGroups), creation_(topics.creation),
      rows_(rows), model_(model), headerDrop_(std::move(headerDrop)), rowsAcceptDrops_(rowsAcceptDrops) {}

// Null when the page has no line with that id, so callers test the result before use. They look
// the line up anew in each call instead of keeping the pointer between pointer moves.
const TaskListEntry* TaskListDrag::entry(const QString& rowId) const {
    return rows_.find(rowId);
}

// A drop counts as a change when this number differs before and after the command. Without an undo
// manager both readings are 0, so the drop methods then answer false even though the command was
// called.
quint64 TaskListDrag::undoSerial() const {
    const UndoManager* undo = context_.handler().undoManager();
    return undo ? undo->undoStepSerial() : 0;
}

// Const for its callers, yet it writes lastRowZone_, so the answer depends on the reading before
// it. An unknown row is treated as one that cannot nest.
QString TaskListDrag::dropZone(const QString& rowId, double y, double height) const {
    const TaskListEntry* found = entry(rowId);
    const bool nestable = found && found->nestable;
    // The earlier zone counts only when it was read over this same row. Coming from row A to row
    // B, B is resolved with no previous zone, so A's zone cannot hold on to B's boundary.
    const std::optional<DropZone> previous =
        lastRowZone_ && lastRowZone_->first == rowId ? std::optional(lastRowZone_->second) : std::nullopt;
    const DropZone zone =
        DropZones::resolve(y, height, nestable, previous, DropZones::hysteresis, DropZones::edgeBandRatio);
    // Stored after resolving, so the next reading over this row is held against this result.
    lastRowZone_ = std::pair(rowId, zone);
    return toRaw(zone);
}

QStringList TaskListDrag::dragTaskIds(const QString& rowId) const {
    QStringList ids;
    for (const ID<TaskItem>& id : draggedTasks(rowId))
        ids.append(id.rawValue);
    return ids;
}

// taskIds and titles run in parallel. A task the store no longer finds adds an empty title instead
// of being skipped, which keeps the two lists the same length.
TaskDragPayload TaskListDrag::dragPayload(const QString& rowId) const {
    TaskDragPayload payload;
    payload.taskIds = draggedTasks(rowId);
    for (const ID<TaskItem>& id : payload.taskIds) {
        const std::optional<TaskItem> task = context_.store().task(id);
        payload.titles.append(task ? task->title : QString());
    }
    return payload;
}

QVariantMap TaskListDrag::dragCard(const QString& rowId, const QString& rowTitle) const {
    QStringList titles = dragPayload(rowId).titles;
    // A project row carries no task; the card shows the row itself.
    if (titles.isEmpty())
        titles.append(rowTitle);
    return {{QStringLiteral("title"), TaskDragCard::title(titles)},
            {QStringLiteral("badge"), TaskDragCard::badge(titles)}};
}

// Answers whether a desktop drag was run, not whether another program took it: the result of exec
// is not looked at. A project row carries no tasks, so it starts none and leaves lastDragOut_ as
// it was.
bool TaskListDrag::dragOut(const QString& rowId) {
    TaskDragPayload payload = dragPayload(rowId);
    if (payload.taskIds.empty())
        return false;
    // Set before exec, which returns only when the desktop's drag is over, so the payload can be
    // read while that drag still runs.
    lastDragOut_ = payload;
    auto* drag = new QDrag(this);
    drag->setMimeData(payload.mimeData());
    // Other programs take a copy: the tasks themselves stay where they are.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    // Deleted through the event loop and not at once, since Qt may still be finishing with the
    // drag object when exec returns.
    drag->deleteLater();
    return true;
}

// The left and top edges belong to the window, the right and bottom ones do not. In a window 800
// wide, x = 0 and x = 799.5 are inside, x = 800 is outside.
bool TaskListDrag::outsideWindow(const QPointF& point, double width, double height) {
    return point.x() < 0 || point.y() < 0 || point.x() >= width || point.y() >= height;
}

// Depends on the point and the step alone, so the same input gives the same place. Place::desktop
// comes only from the moving step and Place::list only from letting go, which is why followDrag
// and letGoDrag have cases that do nothing.
TaskListDragTarget TaskListDrag::target(const TaskListDragPoint& point, Step step) {
    using Place = TaskListDragTarget::Place;
    const bool onSidebar = TaskListDragPoint::within(point.scene, point.sidebar);
    const bool onDropPlace = TaskListDragPoint::within(point.scene, point.dropPlace);
    // Only the open editor's line holds subtask rows.
    const bool onSubtask = point.line && point.line->editor && point.subtask;
    // Reads point.subtask without a test, so it may be called only where onSubtask holds.
    const auto subtask = [&point] {
        return TaskListDragTarget{Place::subtask, point.subtask->id,
                                  subtaskZone(point.subtask->y, point.subtask->height)};
    };
    // Reads point.line without a test, so each use comes after a check that there is a line. The
    // session flag decides whether the caller goes through the DragSession or works from the row
    // alone.
    const auto line = [&point] {
        return TaskListDragTarget{point.session ? Place::session : Place::line, point.line->rowId, {}};
    };
    switch (step) {
    case Step::moving:
        // Tested before the sidebar and the rest, so a point beyond the window's edge goes to the
        // desktop even if one of the areas reaches that far.
        if (outsideWindow(point.scene, point.window.width(), point.window.height()))
            return {Place::desktop, {}, {}};
        if (onSidebar)
            return {Place::sidebar, {}, {}};
        if (onDropPlace)
            return {Place::dropPlace, {}, {}};
        if (!point.line)
            return {};
        return onSubtask ? subtask() : line();
    case Step::letGo:
        if (onSidebar)
            return {Place::sidebar, {}, {}};
        // The subtask goes before the drop place here, the reverse of the moving step. A point
        // that lies on both is reported as the drop place while moving and as the subtask when let
        // go.
        if (onSubtask)
            return subtask();
        if (onDropPlace)
            return {Place::dropPlace, {}, {}};
        return point.line ? line() : TaskListDragTarget{Place::list, {}, {}};
    case Step::tasksLetGo:
        if (onSidebar)
            return {Place::sidebar, {}, {}};
        if (!point.line || point.line->editor)
            return {};
        // Built by hand instead of through line(), because these tasks have no dragged row in the
        // session: the answer must be Place::line even if the point has its session flag set.
        return {Place::line, point.line->rowId, {}};
    }
    return {};
}

QVariant TaskListDrag::dragTarget(QObject* session, const QVariantMap& point) {
    TaskListDragPoint at = TaskListDragPoint::fromVariant(point);
    // The flag comes from the session argument, whatever the map held.
    at.session = session != nullptr;
    return target(at, Step::moving).toVariant();
}

QVariant TaskListDrag::tasksDragTarget(const QVariantMap& point) {
    return target(TaskListDragPoint::fromVariant(point), Step::tasksLetGo).toVariant();
}

QString TaskListDrag::followDrag(QObject* session, const QString& draggedRowId, const QVariantMap& point) {
    return followDrag(session, draggedRowId, TaskListDragPoint::fromVariant(point));
}

QVariant TaskListDrag::letGoDrag(QObject* session, const QString& draggedRowId, const QVariantMap& point) {
    return letGoDrag(session, draggedRowId, TaskListDragPoint::fromVariant(point)).toVariant();
}

bool TaskListDrag::letGoTasks(const QStringList& taskIds, const QVariantMap& point) {
    return letGoTasks(taskIds, TaskListDragPoint::fromVariant(point));
}

QString TaskListDrag::followDrag(QObject* session, const QString& draggedRowId, TaskListDragPoint point) {
    using Place = TaskListDragTarget::Place;
    point.session = session != nullptr;
    const TaskListDragTarget found = target(point, Step::moving);
    // Over the desktop and the drop place the session is not told to leave and keeps what it last
    // had. The sidebar, a subtask row or no place at all clears the list's target, so that letting
    // go there cannot use a stale one.
    switch (found.place) {
    case Place::sidebar:
    case Place::subtask:
    case Place::none:
        leaveDrag(session, point.scene);
        return {};
    // trackDrag wants y within the row's content, so the gap above it is taken off: y = 30 on a
    // line with a topGap of 8 becomes 22. The scrolled distance is added to the scene's y, so a
    // pointer resting at 200 while the list scrolls by 40 is passed on as 240.
    case Place::session:
        // Where the pointer is over the list's content: the list scrolling under a still pointer moves it
        // as far as the pointer moving over a still list would.
        return trackDrag(session, draggedRowId, found.id, point.line->y - point.line->topGap,
                         point.line->contentHeight,
                         QPointF(point.scene.x(), point.scene.y() + point.scrolled));
    case Place::line:
        return dropHint(draggedRowId, found.id, dropZone(found.id, point.line->y, point.line->height));
    case Place::desktop:
    case Place::dropPlace:
    case Place::list:
        return {};
    }
    return {};
}

// The returned target says where the row was let go, not that the drop changed anything: the
// answers of the drop methods are not passed on.
TaskListDragTarget TaskListDrag::letGoDrag(QObject* session, const QString& draggedRowId,
                                           TaskListDragPoint point) {
    using Place = TaskListDragTarget::Place;
    if (draggedRowId.isEmpty())
        return {};
    point.session = session != nullptr;
    const TaskListDragTarget found = target(point, Step::letGo);
    switch (found.place) {
    case Place::subtask:
        dropOnSubtask(draggedRowId, found.id, found.zone);
        break;
    case Place::session:
        // The drop uses the target the session holds from the last trackDrag, not found.id, so it
        // lands where the gap was last shown.
        dropDragged(session, draggedRowId);
        break;
    case Place::line:
        // dropZone runs as an argument, before dropRow clears lastRowZone_. The zone held during
        // the hover therefore still counts, and the drop lands where the mark stood.
        dropRow(draggedRowId, found.id, dropZone(found.id, point.line->y, point.line->height));
        break;
    case Place::list:
        dropOnList(draggedRowId);
        break;
    case Place::none:
    case Place::desktop:
    case Place::sidebar:
    case Place::dropPlace:
        break;
    }
    return found;
}

bool TaskListDrag::letGoTasks(const QStringList& taskIds, const TaskListDragPoint& point) {
    const TaskListDragTarget found = target(point, Step::tasksLetGo);
    if (found.place != TaskListDragTarget::Place::line)
        return false;
    return dropTasksOnLine(taskIds, found.id, dropZone(found.id, point.line->y, point.line->height));
}

std::optional<DropTarget> TaskListDrag::dropTarget(const QString& draggedRowId, const QString& targetRowId,
                                                   const QString& zone) const {
    const TaskListEntry* dragged = entry(draggedRowId);
    const TaskListEntry* target = entry(targetRowId);
    // A row dropped on itself has no target, and neither has a drag of a line that is not
    // draggable or of one the page no longer shows.
    if (!dragged || !target || !dragged->draggable || draggedRowId == targetRowId)
        return std::nullopt;
    if (!dragged->taskId && !dragged->projectId)
        return std::nullopt;
    // Comes before the rowsAcceptDrops_ test, so a page whose rows take nothing can still take
    // tasks on its headers. On such a page a project row is refused everywhere, and a drop over a
    // task row goes on to the tests below.
    if (headerDrop_) {
        if (!dragged->taskId)
            return std::nullopt;
        if (target->kind == TaskListEntry::Kind::section)
            return headerDrop_(target->sectionId);
    }
    if (!rowsAcceptDrops_)
        return std::nullopt;
    // A collection's list takes dragged tasks only on the headers of its project and area groups.
    if (page_.view == AppView::collections) {
        if (target->kind != TaskListEntry::Kind::section || !dragged->taskId)
            return std::nullopt;
        for (const ListModel::Section& section : model_->sections)
            if (section.id == target->sectionId &&
                (std::holds_alternative<ListModel::SectionKind::ProjectGroup>(section.kind.value) ||
                 std::holds_alternative<ListModel::SectionKind::AreaGroup>(section.kind.value)))
                return DropTarget{DropTarget::Section{target->sectionId}};
        return std::nullopt;
    }
    if (target->kind == TaskListEntry::Kind::section) {
        // A status group's header takes tasks into the group; a project becomes a task atop the section.
        if (dragged->taskId)
            for (const ListModel::Section& section : model_->sections)
                if (section.id == target->sectionId && section.statusGroup)
                    return DropTarget{DropTarget::StatusGroup{*section.statusGroup}};
        return DropTarget{DropTarget::Section{target->sectionId}};
    }
    // A line that is not draggable is no target either.
    if (target->taskId && target->draggable) {
        const std::optional<DropZone> parsed = dropZoneFromRaw(zone);
        // An empty or unreadable zone counts as "after", so a row target always has a zone.
        DropZone landing = parsed.value_or(DropZone::after);
        // A project is no subtask: over a row it lands beside it.
        if (!dragged->taskId && landing == DropZone::nest)
            landing = DropZone::after;
        return DropTarget{DropTarget::Row{*target->taskId, landing}};
    }
    return std::nullopt;
}

// Say the page shows A, B, C, D, with B and D selected. Dragging D gives B, D; dragging A, which
// is not selected, gives A alone and leaves the selection out.
std::vector<ID<TaskItem>> TaskListDrag::draggedTasks(const QString& draggedRowId) const {
    const TaskListEntry* dragged = entry(draggedRowId);
    std::vector<ID<TaskItem>> ids;
    if (!dragged || !dragged->taskId)
        return ids;
    const QSet<ID<TaskItem>> selected = context_.navigationSelection().selectedTaskIds();
    if (selected.contains(*dragged->taskId)) {
        // The selection in the order the page shows it.
        for (const TaskListEntry& line : rows_.entries())
            if (line.taskId && line.draggable && selected.contains(*line.taskId))
                ids.push_back(*line.taskId);
    } else {
        ids.push_back(*dragged->taskId);
    }
    return ids;
}

QString TaskListDrag::dropHint(const QString& draggedRowId, const QString& targetRowId, const QString& zone) {
    const std::optional<DropTarget> drop = dropTarget(draggedRowId, targetRowId, zone);
    if (!drop)
        return {};
    // A status group may still refuse, so the same resolution performDrop uses is asked here. That
    // keeps the mark from promising a drop that would then do nothing.
    if (const auto* group = drop->get<DropTarget::StatusGroup>()) {
        const GroupDropResolution resolution =
            statusGroups_.groupDropResolution(group->group, draggedTasks(draggedRowId));
        return std::holds_alternative<GroupDropResolution::Drop>(resolution.value) ? QStringLiteral("section")
                                                                                   : QString();
    }
    // The zone is taken from the resolved target, not from the argument: a project hovering with
    // "nest" over a row gets "after" as its mark.
    if (const auto* row = drop->get<DropTarget::Row>())
        return toRaw(row->zone);
    return QStringLiteral("section");
}

QString TaskListDrag::washedSection(const QString& draggedRowId, const QString& targetRowId) {
    const TaskListEntry* target = entry(targetRowId);
    if (!target || target->kind != TaskListEntry::Kind::section)
        return {};
    // An empty zone is enough, since the zone matters only for row targets and this line is a
    // header.
    const std::optional<DropTarget> drop = dropTarget(draggedRowId, targetRowId, QString());
    const auto* group = drop ? drop->get<DropTarget::StatusGroup>() : nullptr;
    if (!group)
        return {};
    const GroupDropResolution resolution =
        statusGroups_.groupDropResolution(group->group, draggedTasks(draggedRowId));
    return std::holds_alternative<GroupDropResolution::Drop>(resolution.value) ? target->sectionId
                                                                               : QString();
}

// No previous zone is passed, so nothing holds at the boundary. On a row 40 high, y = 12 gives
// "before" and y = 28 gives "after".
QString TaskListDrag::subtaskZone(double y, double height) {
    return toRaw(
        DropZones::resolve(y, height, false, std::nullopt, DropZones::hysteresis, DropZones::edgeBandRatio));
}

bool TaskListDrag::dropOnSubtask(const QString& draggedRowId, const QString& subtaskId, const QString& zone) {
    // The drag is over, so the zone held for the mark must not carry into the next one. It is
    // cleared even when the drop is then refused.
    lastRowZone_.reset();
    const std::vector<ID<TaskItem>> ids = draggedTasks(draggedRowId);
    const ID<TaskItem> subtask(subtaskId);
    const std::optional<DropZone> parsed = dropZoneFromRaw(zone);
    // Refuses a project row, which has no tasks, a zone that is unreadable or "nest", a subtask
    // the store does not find, and a subtask that is itself among the dragged tasks, which would
    // be placed beside itself.
    if (ids.empty() || !parsed || *parsed == DropZone::nest || !context_.store().task(subtask) ||
        std::find(ids.begin(), ids.end(), subtask) != ids.end())
        return false;
    const DropTarget drop{DropTarget::Row{subtask, *parsed}};
    const quint64 before = undoSerial();
    // Described before the move, while the store still shows the state the drop was aimed at, and
    // set before dropped() is emitted, because the properties that signal announces read this
    // text.
    lastDropDescription_ = ListDropHandling::description(drop, context_.store());
    qCDebug(lcDragDrop) << "drop" << lastDropDescription_;
    moves_.dropTasks(ids, drop);
    emit dropped();
    return undoSerial() != before;
}

// Does not go through dropTarget, which needs a dragged row on this page: these tasks come as bare
// ids and may have no line here.
bool TaskListDrag::dropTasksOnLine(const QStringList& taskIds, const QString& targetRowId,
                                   const QString& zone) {
    lastRowZone_.reset();
    const TaskListEntry* target = entry(targetRowId);
    std::vector<ID<TaskItem>> ids;
    for (const QString& id : taskIds)
        ids.push_back(ID<TaskItem>(id));
    if (!target || ids.empty())
        return false;
    if (!rowsAcceptDrops_ && (target->kind != TaskListEntry::Kind::section || !headerDrop_))
        return false;
    std::optional<DropTarget> drop;
    if (target->kind == TaskListEntry::Kind::section) {
        // The plain section is the fallback; a section that belongs to a status group replaces it.
        drop = DropTarget{DropTarget::Section{target->sectionId}};
        for (const ListModel::Section& section : model_->sections)
            if (section.id == target->sectionId && section.statusGroup)
                drop = DropTarget{DropTarget::StatusGroup{*section.statusGroup}};
    } else if (target->taskId && target->draggable &&
               std::find(ids.begin(), ids.end(), *target->taskId) == ids.end()) {
        drop = DropTarget{DropTarget::Row{*target->taskId, dropZoneFromRaw(zone).value_or(DropZone::after)}};
    }
    // Reached by a line without a draggable task, or by a row whose own task is among those
    // dragged. Nothing is emitted or recorded then.
    if (!drop)
        return false;
    const quint64 before = undoSerial();
    lastDropDescription_ = ListDropHandling::description(*drop, context_.store());
    qCDebug(lcDragDrop) << "drop" << lastDropDescription_;
    moves_.dropTasks(ids, *drop);
    emit dropped();
    return undoSerial() != before;
}

bool TaskListDrag::dropRow(const QString& draggedRowId, const QString& targetRowId, const QString& zone) {
    lastRowZone_.reset();
    const std::optional<DropTarget> drop = dropTarget(draggedRowId, targetRowId, zone);
    return drop && performDrop(draggedRowId, *drop);
}

bool TaskListDrag::performDrop(const QString& draggedRowId, const DropTarget& target) {
    const std::optional<DropTarget> drop = target;
    const quint64 before = undoSerial();
    // A project row leaves here, since it becomes a task through the conversion commands and has
    // no tasks for the steps below.
    if (const TaskListEntry* dragged = entry(draggedRowId);
        dragged && !dragged->taskId && dragged->projectId) {
        conversion_.dropProjects({*dragged->projectId}, *drop);
        emit dropped();
        return undoSerial() != before;
    }
    // Read at the moment of the drop, so it is the selection as it stands now that moves, not the
    // one from the start of the drag.
    const std::vector<ID<TaskItem>> ids = draggedTasks(draggedRowId);
    if (const auto* group = drop->get<DropTarget::StatusGroup>()) {
        // Tasks already in the group, or a group the page refuses: the drop does nothing.
        const GroupDropResolution resolution = statusGroups_.groupDropResolution(group->group, ids);
        if (!std::holds_alternative<GroupDropResolution::Drop>(resolution.value))
            return false;
    }
    const QString description = ListDropHandling::description(*drop, context_.store());
    qCDebug(lcDragDrop) << "drop" << description;
    // Set before the diagnostics test, so both paths have the new text in place when dropped() is
    // emitted.
    lastDropDescription_ = description;
    // Described only: the drop changes nothing, so it is not reported as taken.
    if (context_.showsDropDiagnostics()) {
        emit dropped();
        return false;
    }
    moves_.dropTasks(ids, *drop);
    emit dropped();
    return undoSerial() != before;
}

bool TaskListDrag::showsDropDiagnostics() const {
    return context_.showsDropDiagnostics();
}

QString TaskListDrag::dropResult() const {
    return lastDropDescription_.isEmpty() ? QStringLiteral("none") : lastDropDescription_;
}

// A null session, or one that is not a DragSession, makes this do nothing, and the drag then runs
// without a session.
void TaskListDrag::beginDrag(QObject* session, const QString& rowId, QObject* pointer) {
    auto* drag = qobject_cast<DragSession*>(session);
    if (!drag)
        return;
    // The subtasks are collected apart from the dragged tasks and handed over beside them, so the
    // session knows both groups.
    const std::vector<ID<TaskItem>> ids = draggedTasks(rowId);
    std::vector<ID<TaskItem>> subtasks;
    for (const ID<TaskItem>& id : ids)
        for (const TaskItem& sub : context_.store().subtasks(id))
            subtasks.push_back(sub.id);
    drag->beginTaskDrag(ids, subtasks);
    // Tested only after beginTaskDrag, so the session is told of the drag even when the row is a
    // project; the drag-end watch is set up only for tasks.
    if (ids.empty())
        return;
    // The mouse area can be destroyed while the drag goes on. The QPointer then turns null, and
    // the watch reads "not pressed" and a position of (0, 0) instead of touching a dead object.
    const QPointer<QObject> area(pointer);
    const auto position = [area] {
        return area ? QPointF(area->property("mouseX").toDouble(), area->property("mouseY").toDouble())
                    : QPointF();
    };
    // position() is called once for the starting point and position itself is passed on for later
    // readings, so the watch can compare the two.
    drag->watchDragEnd(drag->travellers(), position(),
                       {[area] { return area && area->property("pressed").toBool(); }, position});
}

QString TaskListDrag::trackDrag(QObject* session, const QString& draggedRowId, const QString& targetRowId,
                                double y, double height, const QPointF& point) {
    auto* drag = qobject_cast<DragSession*>(session);
    const TaskListEntry* target = entry(targetRowId);
    // Without a session the zone is held in lastRowZone_ instead, and only the mark is worked out.
    // An unknown line ends here too and gives an empty mark.
    if (!drag || !target)
        return dropHint(draggedRowId, targetRowId, dropZone(targetRowId, y, height));
    // Stays in force for lines that carry no task, such as headers, where the zone has no effect.
    DropZone zone = DropZone::after;
    if (target->taskId) {
        // A row takes subtasks only when every dragged task may nest under it.
        const std::optional<TaskItem> parent = context_.store().task(*target->taskId);
        // dropZone looks only at the row's own nestable flag; here the session must also allow the
        // dragged tasks under this parent.
        const bool nestable = target->nestable && parent &&
                              drag->canNestDraggedTasks(*parent, context_.store(), context_.now());
        // Held in the session and keyed by task, not by row id as in dropZone, so the two memories
        // do not mix.
        const std::optional<DropZone> previous =
            drag->lastRowZone && drag->lastRowZone->first == *target->taskId
                ? std::optional(drag->lastRowZone->second)
                : std::nullopt;
        zone = DropZones::resolve(y, height, nestable, previous, DropZones::hysteresis,
                                  DropZones::edgeBandRatio);
        drag->lastRowZone = std::pair(*target->taskId, zone);
    }
    const QString hint = dropHint(draggedRowId, targetRowId, toRaw(zone));
    // An empty mark means no target, so a status group that refuses the tasks leaves the session
    // with nothing to drop.
    std::optional<DropTarget> drop =
        hint.isEmpty() ? std::nullopt : dropTarget(draggedRowId, targetRowId, toRaw(zone));
    std::optional<DropSlot> slot;
    if (const auto* row = drop ? drop->get<DropTarget::Row>() : nullptr) {
        // The row above in the same section, for the slot above this one.
        std::optional<ID<TaskItem>> above;
        // An index of 0 has no row above it, and entries()[index - 1] would run off the front of
        // the list.
        const int index = rows_.indexOf(targetRowId);
        if (index > 0) {
            const TaskListEntry& previous = rows_.entries()[size_t(index - 1)];
            // With rows A and B in one section, hovering B gives A as the row above. Over the
            // first row the line above is a header or belongs to another section, so above stays
            // empty.
            if (previous.sectionId == target->sectionId && previous.taskId)
                above = previous.taskId;
        }
        const bool first = target->firstInSection;
        // The fresh slot goes through stableSlot, so the session has the last word on whether the
        // gap moves.
        slot = drag->stableSlot(DropSlot::resolve(row->zone, row->taskId, above, target->sectionId, first),
                                above, target->sectionId, first);
        // Right below a lifted row the drop would leave the rows where they are: no gap opens there,
        // so the rows under the pointer do not shift for nothing.
        const auto* afterRow = slot ? std::get_if<DropSlot::After>(&slot->value) : nullptr;
        if (afterRow && drag->travellers().contains(afterRow->id))
            slot.reset();
    }
    // A header takes the drop as soon as the pointer is over it, wherever the gap stood.
    if (target->kind == TaskListEntry::Kind::section) {
        drag->targetFixed(drop);
        return hint;
    }
    // Beside a row among parents and subtasks the drop joins the family the gap opens in: after a
    // parent showing its subtasks it becomes the first of them, beside a subtask one of its siblings.
    bool landsAsSubtask = false;
    if (const auto* row = drop ? drop->get<DropTarget::Row>() : nullptr) {
        landsAsSubtask = row->zone == DropZone::nest;
        // Only for dragged tasks: a project row keeps the target dropTarget gave it, since it
        // cannot join a family of subtasks.
        if (target->taskId && target->draggable && entry(draggedRowId) && entry(draggedRowId)->taskId) {
            const QSet<ID<TaskItem>>& travellers = drag->travellers();
            const BlockDropRule::Target family = BlockDropRule::target(
                row->zone, row->taskId, target->block, false,
                [&travellers](const ID<TaskItem>& id) { return travellers.contains(id); });
            // Replaces the session's target only. The hint and the slot were worked out before
            // this and still speak of the row under the pointer, while the drop may go to another
            // row or zone.
            drop = DropTarget{DropTarget::Row{family.row, family.zone}};
            landsAsSubtask = family.landsAsSubtask;
        }
    }
    // Called even with no target or slot, so that moving onto a line that takes nothing clears
    // what the line before had set.
    drag->updateTarget(drop, slot, point, landsAsSubtask);
    return hint;
}

// The pointer's position is still passed on, so the session keeps following it with no target in
// this list.
void TaskListDrag::leaveDrag(QObject* session, const QPointF& point) {
    if (auto* drag = qobject_cast<DragSession*>(session))
        drag->updateTarget(std::nullopt, std::nullopt, point, false);
}

QString TaskListDrag::accessibleValue(QObject* session, const QString& rowId) const {
    const TaskListEntry* found = entry(rowId);
    if (!found)
        return {};
    const auto* drag = qobject_cast<DragSession*>(session);
    // The zone is asked for only where the row could be a target; without a session the row's own
    // value is read out.
    const std::optional<DropZone> zone =
        drag && found->taskId && found->draggable ? drag->zoneForRow(*found->taskId) : std::nullopt;
    return TaskListRowRules::accessibilityValue(found->accessibleValue, zone);
}

QString TaskListDrag::gapEdge(QObject* session, const QString& rowId) const {
    const auto* drag = qobject_cast<DragSession*>(session);
    const TaskListEntry* found = entry(rowId);
    if (!drag || !found || !found->taskId || !found->draggable)
        return {};
    const std::optional<DropGapEdge> edge =
        drag->gapEdge(*found->taskId, found->sectionId, found->firstInSection);
    if (!edge)
        return {};
    return *edge == DropGapEdge::top ? QStringLiteral("top") : QStringLiteral("bottom");
}

// Takes its target from the session, which trackDrag must have filled. The target is copied out
// first, before land and endDrag change the session.
bool TaskListDrag::dropDragged(QObject* session, const QString& draggedRowId) {
    auto* drag = qobject_cast<DragSession*>(session);
    if (!drag)
        return false;
    const std::optional<DropTarget> drop = drag->target();
    bool changed = false;
    const TaskListEntry* dragged = entry(draggedRowId);
    if (drop && dragged) {
        // The rows stay lifted and the gap open until the move arrives.
        if (dragged->taskId)
            drag->land(draggedTasks(draggedRowId));
        changed = performDrop(draggedRowId, *drop);
    }
    // Runs even when there was no target or the row is gone, so a refused drop does not leave the
    // session dragging.
    drag->endDrag();
    return changed;
}

bool TaskListDrag::easesRowShift(double dy, double rowHeight, bool rowsInMotion) {
    return RowShiftEasing::eases(dy, rowHeight, rowsInMotion, DisplayAccessibility::current().reduceMotion);
}

double TaskListDrag::dragScrollStep(double pointerY, double height, double contentY, double originY,
                                    double contentHeight) {
    return DragEdgeScroll::step({pointerY, height, contentY, originY, contentHeight});
}

int TaskListDrag::dragScrollFrameMs() {
    return DragEdgeScroll::frameMs;
}

// Only a draggable project row gets past the test. It is converted with no target line, which
// leaves the place to the page's default.
bool TaskListDrag::dropOnList(const QString& draggedRowId) {
    lastRowZone_.reset();
    const TaskListEntry* dragged = entry(draggedRowId);
    if (!dragged || dragged->taskId || !dragged->projectId || !dragged->draggable)
        return false;
    const quint64 before = undoSerial();
    conversion_.dropProjects({*dragged->projectId}, std::nullopt);
    emit dropped();
    return undoSerial() != before;
}

// The one gate for projects from the sidebar: projectDropTarget, trackProjectDrag and
// dropDraggedProjects all ask it, so mark and drop agree on which pages take them.
bool TaskListDrag::takesProjects() const {
    return !headerDrop_ && rowsAcceptDrops_ && page_.view != AppView::collections &&
           page_.view != AppView::logbook && page_.view != AppView::trash;
}

std::optional<DropTarget> TaskListDrag::projectDropTarget(const QString& targetRowId, double y,
                                                          double height) const {
    const TaskListEntry* target = entry(targetRowId);
    if (!target || !takesProjects())
        return std::nullopt;
    // Gives the plain section even for a status group's header, unlike the target for a dragged
    // task.
    if (target->kind == TaskListEntry::Kind::section)
        return DropTarget{DropTarget::Section{target->sectionId}};
    if (!target->taskId || !target->draggable)
        return std::nullopt;
    // A project is no subtask: over a row it lands above or below it, split at the row's middle.
    const DropZone zone =
        DropZones::resolve(y, height, false, std::nullopt, DropZones::hysteresis, DropZones::edgeBandRatio);
    return DropTarget{DropTarget::Row{*target->taskId, zone}};
}

// Only reads the session and writes no target to it, so dropDraggedProjects has to work the place
// out again from the same line and y.
QString TaskListDrag::trackProjectDrag(QObject* session, const QString& targetRowId, double y,
                                       double height) {
    const auto* drag = qobject_cast<DragSession*>(session);
    if (!drag || !drag->draggingProjects() || !takesProjects())
        return {};
    const std::optional<DropTarget> drop = projectDropTarget(targetRowId, y, height);
    if (!drop)
        return {};
    if (const auto* row = drop->get<DropTarget::Row>())
        return toRaw(row->zone);
    return QStringLiteral("section");
}

bool TaskListDrag::dropDraggedProjects(QObject* session, const QString& targetRowId, double y,
                                       double height) {
    const auto* drag = qobject_cast<DragSession*>(session);
    if (!drag || !drag->projectPayload() || !takesProjects())
        return false;
    const quint64 before = undoSerial();
    // The target is none both over the list's space and over a line that takes no project. The
    // conversion is still called in either case, so an empty mark from trackProjectDrag does not
    // mean the drop is refused.
    conversion_.dropProjects(*drag->projectPayload(), projectDropTarget(targetRowId, y, height));
    emit dropped();
    return undoSerial() != before;
}

bool TaskListDrag::dropFromOutside(const QString& text, const QList<QUrl>& urls, bool copyOffered) {
    if (!copyOffered)
        return false;
    std::vector<ListDropHandling::Item> items;
    for (const QUrl& url : urls)
        items.push_back({url, std::nullopt});
    // Text counts only when there are no addresses. A link dragged from a browser often brings its
    // address as text too, and taking both would enter it twice.
    if (urls.isEmpty() && !text.isEmpty())
        items.push_back({std::nullopt, text});
    const std::optional<QString> dropped = ListDropHandling::droppedText(items);
    // Must come before *dropped below, which needs the optional to hold a text.
    if (!ListDropHandling::pastes(dropped))
        return false;
    // Success is read from the tasks that were made, not from the undo serial as in the other
    // drops.
    return !creation_.pasteTasks(*dropped).empty();
}

} // namespace vorlenk

#include "moc_TaskListDrag.cpp"
