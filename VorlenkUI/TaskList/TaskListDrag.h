#pragma once

#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/Navigation/ViewPage.h"
#include "VorlenkUI/Sidebar/Drops/TaskDragPayload.h"
#include "VorlenkUI/TaskList/TaskListDragPoint.h"
#include "VorlenkUI/TaskList/TaskListDragTarget.h"
#include "VorlenkUI/TaskList/TaskListRows.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

class CommandContext;
class ConversionCommands;
class CreationCommands;
class MoveCommands;
class StatusGroupCommands;
struct ListModel;

// The drags and drops of one list page's rows: what a drag carries and shows, where a drop over a line
// would land and the mark it draws, the window's drag session fed as the pointer moves, and the drops
// themselves (rows, tasks from the open editor, projects from the sidebar, text from other programs),
// handed to the move and conversion commands. It reads the page's lines as they stand. Its list hands it
// to the views as `drag`; where a drag lands is read from the view's point (TaskListDragPoint::fromVariant)
// and comes back as TaskListDragTarget::toVariant gives it. Main thread only.
class TaskListDrag : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its list")
    // What the last drop let go on the list would do; empty before the first.
    Q_PROPERTY(QString lastDropDescription READ lastDropDescription NOTIFY dropped FINAL)
    // With drop diagnostics on ("--drop-spike" at launch) the list's foot tells what the last drop let go
    // on it would do, "none" before the first; its drops are only described.
    Q_PROPERTY(bool showsDropDiagnostics READ showsDropDiagnostics CONSTANT FINAL)
    Q_PROPERTY(QString dropResult READ dropResult NOTIFY dropped FINAL)

public:
    // The command topics the drops go to.
    struct Topics {
        CommandContext& context;
        MoveCommands& moves;
        ConversionCommands& conversion;
        StatusGroupCommands& statusGroups;
        CreationCommands& creation;
    };
    // What a section's header takes when tasks are dropped on it (none: nothing).
    using HeaderDrop = std::function<std::optional<DropTarget>(const QString& sectionId)>;

    // The lines and the model pointer are the page's own and outlive this.
    TaskListDrag(ViewPage page, Topics topics, const TaskListRows& rows,
                 const std::shared_ptr<const ListModel>& model, HeaderDrop headerDrop, bool rowsAcceptDrops,
                 QObject* parent = nullptr);

    // The moments at which the list asks where a drag lands: as the dragged row moves, as it is let go,
    // and as tasks dragged out of the open editor's checklist are let go.
    enum class Step { moving, letGo, tasksLetGo };
    // Where a drag at the point lands at that step. Moving, a point out of the window takes the drag to
    // the desktop; then the sidebar, the place beside the list, the open editor's subtask under the
    // point and the line under it take it in that order, and over no line it lands nowhere. Let go, the
    // sidebar comes first, then the subtask, the place beside the list and the line, and over no line
    // the list's space takes it. A line is reached through the drag session where there is one. Tasks
    // from the editor land on the sidebar or on a line other than the editor's, never through the
    // session.
    static TaskListDragTarget target(const TaskListDragPoint& point, Step step);
    // The target of the dragged row's point as it moves, through the window's drag session when there is
    // one; and of tasks from the open editor let go there.
    Q_INVOKABLE static QVariant dragTarget(QObject* session, const QVariantMap& point);
    Q_INVOKABLE static QVariant tasksDragTarget(const QVariantMap& point);
    // The dragged row's pointer moved to the point: the session follows it over a line and is left
    // elsewhere but beside the list; the mark's hint over the line comes back ("" off a line). The
    // sidebar and the place beside the list follow the pointer themselves.
    QString followDrag(QObject* session, const QString& draggedRowId, TaskListDragPoint point);
    Q_INVOKABLE QString followDrag(QObject* session, const QString& draggedRowId, const QVariantMap& point);
    // The dragged row let go at the point: the drop beside a subtask, on a line or on the list's space
    // is made here; the sidebar and the place beside the list take theirs themselves. Where it landed
    // (nowhere while no row is dragged).
    TaskListDragTarget letGoDrag(QObject* session, const QString& draggedRowId, TaskListDragPoint point);
    Q_INVOKABLE QVariant letGoDrag(QObject* session, const QString& draggedRowId, const QVariantMap& point);
    // Tasks dragged out of the open editor's checklist let go at the point, over a line: true when the
    // drop there changed something. The sidebar takes its own.
    bool letGoTasks(const QStringList& taskIds, const TaskListDragPoint& point);
    Q_INVOKABLE bool letGoTasks(const QStringList& taskIds, const QVariantMap& point);
    // Where over a row a drop would land: "before", "nest" or "after". While the pointer stays over the
    // same row the zone it had there holds within a few points of a band's edge, so the mark does not
    // flicker on a boundary.
    QString dropZone(const QString& rowId, double y, double height) const;
    // The tasks a drag of the row carries, as identifiers in page order (none for a project row).
    Q_INVOKABLE QStringList dragTaskIds(const QString& rowId) const;
    // The drag data of the row's drag: the tasks' identifiers and titles, in page order.
    TaskDragPayload dragPayload(const QString& rowId) const;
    // The card that follows the pointer during the row's drag: its "title" and "badge"; a row that
    // carries no task (a project) shows its own title.
    Q_INVOKABLE QVariantMap dragCard(const QString& rowId, const QString& rowTitle) const;
    // The row's drag left the window: it goes on as the desktop's drag with the tasks' drag data, so
    // another program receives their titles as text. True when such a drag was started.
    Q_INVOKABLE bool dragOut(const QString& rowId);
    // Whether a point in window coordinates lies outside a window of that size.
    static bool outsideWindow(const QPointF& point, double width, double height);
    // The drag data of the last drag that left the window.
    const std::optional<TaskDragPayload>& lastDragOut() const { return lastDragOut_; }
    const QString& lastDropDescription() const { return lastDropDescription_; }
    // Drops are only described ("--drop-spike" at launch).
    bool showsDropDiagnostics() const;
    QString dropResult() const;
    // Drops the dragged row (with the rest of the selection when it is selected) on another row or on
    // a section's header; true only when the drop changed something. A status group's header moves the
    // tasks into that group, and only when they would cross into it. A project row dropped anywhere on
    // the list becomes a task there.
    bool dropRow(const QString& draggedRowId, const QString& targetRowId, const QString& zone);
    // Where a drop there would land, for the mark the list draws while the drag hovers: the zone over a
    // task row ("before", "nest", "after"), "section" over a header that takes it, "" where nothing
    // would happen (a status group the tasks are in already, or one the page refuses).
    QString dropHint(const QString& draggedRowId, const QString& targetRowId, const QString& zone);
    // The section whose rows a drag over the target line washes: a status group's header that would take
    // the dragged tasks into its group; empty anywhere else.
    Q_INVOKABLE QString washedSection(const QString& draggedRowId, const QString& targetRowId);
    // Where over a subtask row of the open editor's checklist a drop lands: "before" or "after", split at
    // half the row's height (checklist rows take no subtasks of their own).
    static QString subtaskZone(double y, double height);
    // The dragged row let go over a subtask row of the open editor: the dragged tasks land beside that
    // subtask, under the same parent. True only when that changed something.
    bool dropOnSubtask(const QString& draggedRowId, const QString& subtaskId, const QString& zone);
    // Tasks dragged from elsewhere in the window (a subtask out of the open editor's checklist) let go
    // over a line: beside or under a task row, into a section's group. True only when that changed
    // something.
    bool dropTasksOnLine(const QStringList& taskIds, const QString& targetRowId, const QString& zone);
    // The window's drag session (a DragSession) takes the list's row drags: `beginDrag` starts one for
    // the row, with the mouse area that follows the pointer for the drag-end watch (its "pressed",
    // "mouseX" and "mouseY"); `trackDrag` resolves the row under the pointer (y over the row's content,
    // which sits `topGap` below the line's top), writes target, slot and nesting to the session and
    // answers the mark as `dropHint` does; `gapEdge` is where the row's gap opens ("top", "bottom" or
    // ""); `dropDragged` performs the drop on the session's target, with its landing, and ends the drag.
    Q_INVOKABLE void beginDrag(QObject* session, const QString& rowId, QObject* pointer);
    QString trackDrag(QObject* session, const QString& draggedRowId, const QString& targetRowId, double y,
                      double height, const QPointF& point);
    void leaveDrag(QObject* session, const QPointF& point);
    Q_INVOKABLE QString gapEdge(QObject* session, const QString& rowId) const;
    bool dropDragged(QObject* session, const QString& draggedRowId);
    // What assistive technology reads as the row's value: the drop zone shown over it ("drop-before",
    // "drop-nest", "drop-after") while a drag targets it, else the row's own value.
    Q_INVOKABLE QString accessibleValue(QObject* session, const QString& rowId) const;
    // Whether a row that moved by `dy` during a drag slides there (RowShiftEasing).
    Q_INVOKABLE static bool easesRowShift(double dy, double rowHeight, bool rowsInMotion);
    // How far the list scrolls in one frame while a dragged row is held at the pointer's height in it
    // (DragEdgeScroll), and how long that frame lasts.
    Q_INVOKABLE static double dragScrollStep(double pointerY, double height, double contentY, double originY,
                                             double contentHeight);
    Q_INVOKABLE static int dragScrollFrameMs();
    // A row let go over the list's empty space: a project row becomes a task at the page's default
    // place; dragged tasks are refused. True when something changed.
    bool dropOnList(const QString& draggedRowId);
    // A project dragged from the Lists sidebar (the session's project payload) over the list: the line
    // under the pointer ("" for the list's space), y over its content of that height. `trackProjectDrag`
    // answers the mark ("before", "after", "section", or "" over the space); `dropDraggedProjects` turns
    // the project into a task there, at the page's default place over the space. True when that
    // changed something.
    Q_INVOKABLE QString trackProjectDrag(QObject* session, const QString& targetRowId, double y,
                                         double height);
    Q_INVOKABLE bool dropDraggedProjects(QObject* session, const QString& targetRowId, double y,
                                         double height);
    // Where a dragged project lands on the line; none over the list's space or a line that takes none.
    std::optional<DropTarget> projectDropTarget(const QString& targetRowId, double y, double height) const;
    // Whether the page takes dragged projects at all (its rows come from its own lists).
    bool takesProjects() const;
    // What a drop of the dragged row on the target line means; none where nothing takes it.
    std::optional<DropTarget> dropTarget(const QString& draggedRowId, const QString& targetRowId,
                                         const QString& zone) const;
    // The dragged tasks: the whole selection, in page order, when the dragged row is selected.
    std::vector<ID<TaskItem>> draggedTasks(const QString& draggedRowId) const;
    // Text or web addresses dropped from another application become tasks of this page, as a copy; files
    // are not tasks. True only when tasks were made.
    Q_INVOKABLE bool dropFromOutside(const QString& text, const QList<QUrl>& urls, bool copyOffered);

signals:
    // After every drop let go on the list, taken or only described.
    void dropped();

private:
    const TaskListEntry* entry(const QString& rowId) const;
    // The drop of the dragged row (with its selection) on a resolved target; true when it changed something.
    bool performDrop(const QString& draggedRowId, const DropTarget& target);
    quint64 undoSerial() const;

    ViewPage page_;
    CommandContext& context_;
    MoveCommands& moves_;
    ConversionCommands& conversion_;
    StatusGroupCommands& statusGroups_;
    CreationCommands& creation_;
    const TaskListRows& rows_;
    const std::shared_ptr<const ListModel>& model_;
    HeaderDrop headerDrop_;
    bool rowsAcceptDrops_;
    QString lastDropDescription_;
    // The row and zone the last drop-zone reading found; not shown, only held for the next reading.
    mutable std::optional<std::pair<QString, DropZone>> lastRowZone_{};
    std::optional<TaskDragPayload> lastDragOut_{};
};

} // namespace vorlenk
