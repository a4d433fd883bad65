/*
 * Keeps one list line in step with its entry and host, slides it, and turns its pointer events
 * into gestures. On completion the line looks up its view's properties by index and connects to
 * their change signals, which then refresh its cached values, decorations and motion. The rows
 * table's motion and the line's own slide add up in one transform. A press opens the pointer's
 * path, moves may turn it into a drag, and a release or a lost grab ends it.
 */
#include "VorlenkUI/TaskList/TaskListLineItem.h"

#include "VorlenkUI/Navigation/Motion/RowsBelowTable.h"
#include "VorlenkUI/Sidebar/Drops/DragSession.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"
#include "VorlenkUI/TaskList/ViewPartMaker.h"

#include <QEasingCurve>
#include <QMatrix4x4>
#include <QMouseEvent>
#include <QVariant>
#include <QVariantAnimation>
#include <cmath>
#include <utility>

namespace vorlenk {

namespace {

using Decoration = TaskListLineItem::Decoration;

// The view file of each decoration, beside the line's own.
constexpr const char* decorationFiles[TaskListLineItem::decorationCount] = {
    "TaskListLineShade.qml",  "TaskListLineWash.qml", "TaskListLineSelection.qml",
    "TaskListLineSpacer.qml", "TaskListLineGap.qml",
};

// How long a row slides to its new place while dragged rows move.
constexpr int shiftMilliseconds = 220;

// Draws its line off its place by the offset it is given.
class LineShift : public QQuickTransform {
public:
    explicit LineShift(QObject* parent) : QQuickTransform(parent) {}

    void setY(double y) {
        if (y == y_)
            return;
        y_ = y;
        update();
    }
    // Moves only where the line is drawn: the item's own y stays, so a slide does not come back
    // through geometryChange.
    void applyTo(QMatrix4x4* matrix) const override { matrix->translate(0, float(y_)); }

private:
    double y_ = 0;
};

} // namespace

TaskListLineItem::TaskListLineItem(QQuickItem* parent) : QQuickItem(parent) {
    // The list hands its current line the keyboard; the line passes it on to the control within that
    // had it (a new task's title) instead of taking it from that control.
    setFlag(ItemIsFocusScope);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

void TaskListLineItem::componentComplete() {
    // The base call comes first because show and shiftBy do nothing until isComponentComplete() is
    // true.
    QQuickItem::componentComplete();
    for (QQuickItem* child : childItems())
        if (child->objectName() == QLatin1String("task-list-line-content"))
            content_ = child;
    // The entry, the row and the host are the view's own properties: the line follows them without
    // bindings of its own, through the properties' indexes, looked up once (a view's names are many).
    static const int followEntryMethod = staticMetaObject.indexOfMethod("followEntry()");
    // A method's index holds in the meta-objects derived from its class too, so one static lookup
    // serves lines of every view type.
    static const int followRowsTableMethod = staticMetaObject.indexOfMethod("followRowsTable()");
    const QMetaObject* meta = metaObject();
    entryProperty_ = meta->indexOfProperty("entry");
    rowIdProperty_ = meta->indexOfProperty("rowId");
    host_ = property("host").value<QQuickItem*>();
    if (entryProperty_ >= 0 && meta->property(entryProperty_).hasNotifySignal())
        connect(this, meta->property(entryProperty_).notifySignal(), this, meta->method(followEntryMethod));
    // The signal reports later changes only, so the entry already set is taken here once.
    followEntry();
    if (host_) {
        const QMetaObject* hostMeta = host_->metaObject();
        rowsTableProperty_ = hostMeta->indexOfProperty("rowsTable");
        sessionProperty_ = hostMeta->indexOfProperty("session");
        if (rowsTableProperty_ >= 0 && hostMeta->property(rowsTableProperty_).hasNotifySignal())
            connect(host_, hostMeta->property(rowsTableProperty_).notifySignal(), this,
                    meta->method(followRowsTableMethod));
    }
    followRowsTable();
}

void TaskListLineItem::followEntry() {
    const TaskListEntryView entry = viewEntry();
    show(Decoration::shade, entry.shaded());
    show(Decoration::selection, entry.selected());
    // Stores the value before the signal, so a handler that reads the property gets the new one.
    // Equal values stay silent: an inset and indent going from 16 + 24 to 20 + 20 both give 40 and
    // emit nothing.
    const auto follow = [this](auto& field, auto value, void (TaskListLineItem::*changed)()) {
        if (field == value)
            return;
        field = std::move(value);
        emit(this->*changed)();
    };
    follow(followed_.name, entry.accessibleName(), &TaskListLineItem::entryNameChanged);
    follow(followed_.selected, entry.selected(), &TaskListLineItem::entrySelectedChanged);
    follow(followed_.foldParent, entry.foldParent(), &TaskListLineItem::entryFoldParentChanged);
    follow(followed_.sectionId, entry.sectionId(), &TaskListLineItem::entrySectionIdChanged);
    follow(followed_.opacity, entry.opacity(), &TaskListLineItem::entryOpacityChanged);
    follow(followed_.inset, entry.leadingInset() + entry.indent(), &TaskListLineItem::entryInsetChanged);
}

void TaskListLineItem::followRowsTable() {
    auto* table = qobject_cast<RowsBelowTable*>(hostObject(rowsTableProperty_));
    if (table == rowsTable_)
        return;
    if (rowsTable_)
        disconnect(rowsTable_, nullptr, this, nullptr);
    rowsTable_ = table;
    if (rowsTable_)
        connect(rowsTable_, &RowsBelowTable::frameChanged, this, &TaskListLineItem::followMotion);
    followMotion();
}

void TaskListLineItem::followMotion() {
    const double offset = rowsTable_ && rowsTable_->frame() >= 0 ? rowsTable_->offsetOf(viewRowId()) : 0;
    if (offset != motionOffset_) {
        motionOffset_ = offset;
        emit motionOffsetChanged();
    }
    // The same shift is set again so that the transform takes the new sum; shiftChanged stays
    // silent.
    setShift(shiftY_);
}

void TaskListLineItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.y() == oldGeometry.y())
        return;
    // lastY_ starts as NaN, so the line's first move gives a NaN distance and places it without a
    // slide.
    const double dy = newGeometry.y() - lastY_;
    lastY_ = newGeometry.y();
    if (!std::isnan(dy))
        shiftBy(dy);
}

void TaskListLineItem::shiftBy(double dy) {
    if (!isComponentComplete())
        return;
    // Each frame of a row's motion moves it, so the host's session is read by its index, not its name.
    auto* session = qobject_cast<DragSession*>(hostObject(sessionProperty_));
    // While the table moves rows, its offset already carries the line; a slide on top would count
    // the move twice.
    if (!session || (rowsTable_ && rowsTable_->moving()))
        return;
    if (!TaskListDrag::easesRowShift(dy, height(), session->hasRowsInMotion()))
        return;
    if (!shiftEase_) {
        shiftEase_ = new QVariantAnimation(this);
        shiftEase_->setDuration(shiftMilliseconds);
        shiftEase_->setEasingCurve(QEasingCurve::OutQuad);
        shiftEase_->setEndValue(0.0);
        connect(shiftEase_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setShift(value.toDouble()); });
    }
    shiftEase_->stop();
    // Starts from where the line is drawn now. Moved from 100 to 140 at rest, dy is 40 and the
    // slide starts at -40, still drawn at 100. If another 40 comes when the shift is at -10, it
    // starts at -50: 180 - 50 is the 130 it was drawn at.
    const double from = shiftY_ - dy;
    shiftEase_->setStartValue(from);
    setShift(from);
    shiftEase_->start();
}

void TaskListLineItem::setShift(double shift) {
    if (shift != shiftY_) {
        shiftY_ = shift;
        emit shiftChanged();
    }
    const double y = motionOffset_ + shiftY_;
    if (!shift_) {
        // A line that was never drawn off its place gets no transform; once made, the transform
        // stays and is set back to 0.
        if (y == 0)
            return;
        shift_ = new LineShift(this);
        shift_->appendToItem(this);
    }
    // The cast holds because shift_ is only ever given a LineShift; its declared type is the base
    // because LineShift is local to this file.
    static_cast<LineShift*>(shift_)->setY(y);
}

void TaskListLineItem::keep(Decoration which) {
    show(which, true);
}

// followEntry switches the shade and the selection both ways, while keep only asks to show, so a
// drag's part stays once made. If the part exists already, or the line is not complete yet, a
// request to show changes nothing.
void TaskListLineItem::show(Decoration which, bool shown) {
    QPointer<QQuickItem>& slot = decorations_[std::size_t(which)];
    if (!shown) {
        ViewPartMaker::release(std::exchange(slot, nullptr));
        return;
    }
    if (slot || !isComponentComplete())
        return;
    slot = ViewPartMaker::make(this, decorationFiles[int(which)], QStringLiteral("line"));
    if (!slot)
        return;
    // Above the decorations before it and under those after it and the content.
    for (int index = int(which) - 1; index >= 0; --index) {
        // The nearest one is enough, since those below it were stacked the same way. With a shade
        // and a gap present, a new selection finds no wash and goes right above the shade.
        if (QQuickItem* below = decorations_[std::size_t(index)]) {
            slot->stackAfter(below);
            return;
        }
    }
    for (int index = int(which) + 1; index < decorationCount; ++index) {
        if (QQuickItem* above = decorations_[std::size_t(index)]) {
            slot->stackBefore(above);
            return;
        }
    }
    if (content_)
        slot->stackBefore(content_);
}

QObject* TaskListLineItem::hostObject(int property) const {
    return host_ && property >= 0 ? host_->metaObject()->property(property).read(host_).value<QObject*>()
                                  : nullptr;
}

TaskListEntryView TaskListLineItem::viewEntry() const {
    return entryProperty_ >= 0 ? metaObject()->property(entryProperty_).read(this).value<TaskListEntryView>()
                               : TaskListEntryView();
}

QString TaskListLineItem::viewRowId() const {
    return rowIdProperty_ >= 0 ? metaObject()->property(rowIdProperty_).read(this).toString() : QString();
}

// The kind and the list are looked up by name, which costs more than an index, but only pointer
// events ask for them.
TaskListLineItem::Line TaskListLineItem::line() const {
    return {viewRowId(), property("kind").toString(), viewEntry(),
            property("list").value<TaskListViewModel*>(), host_};
}

bool TaskListLineItem::takesGestures(const Line& line) const {
    return line.entry.enabled() && line.kind != QLatin1String("section");
}

void TaskListLineItem::setMouse(const QPointF& position) {
    if (position == mouse_)
        return;
    mouse_ = position;
    emit mousePositionChanged();
}

void TaskListLineItem::setPressed(bool pressed) {
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    emit pressedChanged();
}

// A second button while one is held is ignored, so button_ keeps the one whose release ends the
// press. Ignoring the event lets Qt offer it to the items beneath.
void TaskListLineItem::mousePressEvent(QMouseEvent* event) {
    if (pressed_ || !takesGestures(line())) {
        event->ignore();
        return;
    }
    button_ = event->button();
    pressedAt_ = event->position();
    dragging_ = false;
    doubleClicked_ = false;
    setMouse(event->position());
    setPressed(true);
    event->accept();
}

void TaskListLineItem::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_) {
        event->ignore();
        return;
    }
    setMouse(event->position());
    // A right press still reports its position above but cannot drag.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const Line line = this->line();
    QQuickItem* list = line.host;
    if (!line.entry.draggable() || !list)
        return;
    const QPointF moved = event->position() - pressedAt_;
    // Across and down are added: 4 and 2 make 6 and start nothing, 4 and 3 make 7 and start the
    // drag. The row id is set last, so a host that reacts to it finds the pointer and title in
    // place.
    if (!dragging_ && std::abs(moved.x()) + std::abs(moved.y()) > dragDistance) {
        dragging_ = true;
        list->setProperty("dragPointer", QVariant::fromValue<QQuickItem*>(this));
        list->setProperty("dragTitle", line.entry.title());
        list->setProperty("draggedRowId", line.rowId);
    }
    // The host may have ended the drag on its start (a row that cannot be dragged).
    if (dragging_)
        list->setProperty("dragPoint", mapToItem(list, event->position()));
}

void TaskListLineItem::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_ || event->button() != button_) {
        event->ignore();
        return;
    }
    setMouse(event->position());
    // Cleared before the host and the click run, so an ungrab that follows finds no press and does
    // nothing.
    setPressed(false);
    const Line line = this->line();
    if (dragging_) {
        dragging_ = false;
        if (QQuickItem* list = line.host) {
            const QPointF point = mapToItem(list, event->position());
            QMetaObject::invokeMethod(list, "dragFinished", Q_ARG(double, point.x()),
                                      Q_ARG(double, point.y()));
        }
    }
    // A press let go over the line is a click, unless it ended a double-click.
    if (!doubleClicked_ && contains(event->position()))
        click(line, event);
    doubleClicked_ = false;
}

void TaskListLineItem::mouseDoubleClickEvent(QMouseEvent* event) {
    const Line line = this->line();
    if (!takesGestures(line)) {
        event->ignore();
        return;
    }
    // Stays set until the release, which then does not click again. This holds for both buttons
    // and for project rows, so a menu or page is not opened a second time.
    doubleClicked_ = true;
    // The first click selected the row: with it the only one, the double-click opens it.
    if (event->button() == Qt::LeftButton && line.kind != QLatin1String("project") && line.list)
        line.list->gestures()->expandSelection();
    event->accept();
}

// The grab was lost while the press was held, so nothing is clicked or dropped. A drag under way
// ends by clearing draggedRowId, and dragFinished is not called.
void TaskListLineItem::mouseUngrabEvent() {
    if (!pressed_)
        return;
    setPressed(false);
    doubleClicked_ = false;
    if (std::exchange(dragging_, false))
        if (host_)
            host_->setProperty("draggedRowId", QString());
}

void TaskListLineItem::click(const Line& line, const QMouseEvent* event) {
    TaskListViewModel* list = line.list;
    if (!list)
        return;
    if (event->button() == Qt::RightButton) {
        list->openContextMenu(line.rowId);
        return;
    }
    // A click gives the list the keyboard, so the Edit keys act on the rows, not on a field left behind
    // by a closed editor.
    for (QQuickItem* up = parentItem(); up; up = up->parentItem()) {
        // The view class is private to Qt Quick, so it is matched by name; ListView and GridView
        // both derive from it. The walk stops at the nearest one.
        if (up->inherits("QQuickItemView")) {
            up->forceActiveFocus();
            break;
        }
    }
    // A project row opens whatever keys are held. Shift is tested before Ctrl, so both together
    // select a range with add true, while Ctrl alone reaches selectRow.
    if (line.kind == QLatin1String("project"))
        list->gestures()->openProject(line.rowId);
    else if (event->modifiers().testFlag(Qt::ShiftModifier))
        list->gestures()->selectRange(line.rowId, event->modifiers().testFlag(Qt::ControlModifier));
    else
        list->gestures()->selectRow(line.rowId, event->modifiers().testFlag(Qt::ControlModifier));
}

} // namespace vorlenk

#include "moc_TaskListLineItem.cpp"
