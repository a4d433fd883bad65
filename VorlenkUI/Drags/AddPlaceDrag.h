#pragma once

#include "VorlenkUI/Sidebar/Drops/DragSession.h"
#include "VorlenkUI/TaskList/TaskListEntry.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

class AddControlCommands;
class CommandContext;
class CreationCommands;
class DraftCommands;
class EditingCommands;
class PlacementCommands;
class TaskListViewModel;

// Dragging the add button out of its place and onto the page's list: the pointer carries a "New Task"
// lift, the line under it says where the new task would go (above or below a task row by the row's
// midline, or at the top of a section under its header), and letting go there makes an empty task at
// that place and opens it in the inline editor. Letting go over the button itself, or within 24 points
// of the window's edges, takes the drag back and makes nothing; so does a drop between targets. The
// drag lives in the window's drag session and never starts while another drag runs. Points and
// rectangles are in window coordinates. Main thread only.
class AddPlaceDrag : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the window")
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool cancelled READ cancelled NOTIFY changed)
    Q_PROPERTY(QPointF point READ point NOTIFY changed)
    Q_PROPERTY(QString title READ title CONSTANT)
    // The line the insertion mark is drawn on and where on it: "before", "after", "section" or "".
    Q_PROPERTY(QString markRowId READ markRowId NOTIFY changed)
    Q_PROPERTY(QString markZone READ markZone NOTIFY changed)

public:
    // The band inside each window edge where a pointer takes the drag back.
    static constexpr double cancelMargin = 24;

    AddPlaceDrag(CommandContext& context, AddControlCommands& addControl, DraftCommands& drafts,
                 CreationCommands& creation, PlacementCommands& placement, EditingCommands& editing,
                 DragSession& session, QObject* parent = nullptr);

    bool active() const { return session_.addDrag().has_value(); }
    bool cancelled() const { return cancelled_; }
    QPointF point() const { return point_; }
    QString title() const;
    QString markRowId() const { return markRowId_; }
    QString markZone() const { return markZone_; }

    // Whether a pointer there takes the drag back: over the button, or outside the window shrunk by
    // the margin on every side.
    static bool cancels(QPointF point, const QRectF& cancelZone, const QRectF& window);
    // Where a new task dropped at `y` over a line of `height` goes: above or below a task row by its
    // midline, atop the section under a header; none over any other line.
    static std::optional<DropTarget> target(const TaskListEntry& line, double y, double height);

    // Starts the drag when the screen's add button places tasks and nothing else is dragged.
    Q_INVOKABLE bool begin(QPointF point, QRectF cancelZone, QRectF window);
    // The pointer moved to `point`, over the line `rowId` of the page's task list `list` at `y` of its
    // `height` (no list or an empty id: over no line).
    Q_INVOKABLE void move(QPointF point, QObject* list, const QString& rowId, double y, double height);
    // The button let go (`commit`), or the gesture broken off. True when a task was made, or the drop
    // was taken on a page with nothing to make it on. Ends the drag whatever happens.
    Q_INVOKABLE bool end(bool commit, QObject* list);

    // An empty task placed at the target as its draft says, opened in the inline editor (a task never
    // named goes away when the editor closes); none where the target gives no draft or nothing can be
    // made.
    std::optional<ID<TaskItem>> newTaskAt(const DropTarget& place);

signals:
    void changed();

private:
    void setMark(const QString& rowId, const QString& zone);

    CommandContext& context_;
    AddControlCommands& addControl_;
    DraftCommands& drafts_;
    CreationCommands& creation_;
    PlacementCommands& placement_;
    EditingCommands& editing_;
    DragSession& session_;
    QPointF point_;
    bool cancelled_ = false;
    QString markRowId_;
    QString markZone_;
};

} // namespace vorlenk
