#pragma once

#include "VorlenkUI/TaskList/TaskListEntryView.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <limits>

class QQuickTransform;
class QVariantAnimation;

namespace vorlenk {

class RowsBelowTable;

// A task list's line under its view: it takes the pointer where the line's own controls do not. A click
// selects the row (Ctrl adds it to the selection or takes it out, Shift selects the range up to it) or opens
// a project, a double-click opens the one selected row, a secondary click asks for the row's menu, and a
// press that moves more than a few pixels drags the row: the line names itself, its row and its title to the
// list's host ("dragPointer", "draggedRowId", "dragTitle"), moves "dragPoint" with the pointer and, let go,
// emits the host's dragFinished(x, y) in the host's coordinates. The drag session's end watch reads the
// pointer where a mouse area would show it (`mouseX`, `mouseY`, `pressed`). Lines that take no gestures
// (sections, disabled rows) leave the pointer to what lies under them. A line is made for every row shown, so
// this costs it no bindings or handlers; what it reads of the line (`rowId`, `kind`, `entry`, `list`, `host`)
// its view declares, as the list hands them to it, and it reads them only when the pointer comes.
//
// Under the line's content (its child named "task-list-line-content") it makes the decorations only some
// lines show, each from its own view file beside the line's, handed the line as `line`: the slice of a
// project group's shading and the selection tint while the entry asks for them, and the parts only a drag
// shows (a status group's wash, the spacer of a lifted row, the drop gap's box) from the first time the
// line's view asks to keep them, for the motions that end them. Main thread only.
class TaskListLineItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double mouseX READ mouseX NOTIFY mousePositionChanged FINAL)
    Q_PROPERTY(double mouseY READ mouseY NOTIFY mousePositionChanged FINAL)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged FINAL)
    Q_PROPERTY(double motionOffset READ motionOffset NOTIFY motionOffsetChanged FINAL)
    // How far a slide after a move during a drag draws the line from its place; 0 at rest.
    Q_PROPERTY(double shift READ shift NOTIFY shiftChanged FINAL)
    // What the line's view binds of its entry, each told only when it changes: the entry is handed to the
    // line anew on every change of its row, and a binding on the entry itself would be evaluated again
    // each time, making script objects for values that mostly stayed the same.
    Q_PROPERTY(QString entryName READ entryName NOTIFY entryNameChanged FINAL)
    Q_PROPERTY(bool entrySelected READ entrySelected NOTIFY entrySelectedChanged FINAL)
    Q_PROPERTY(QString entryFoldParent READ entryFoldParent NOTIFY entryFoldParentChanged FINAL)
    Q_PROPERTY(QString entrySectionId READ entrySectionId NOTIFY entrySectionIdChanged FINAL)
    Q_PROPERTY(double entryOpacity READ entryOpacity NOTIFY entryOpacityChanged FINAL)
    // The entry's leading inset and indent together: where the line's content begins.
    Q_PROPERTY(double entryInset READ entryInset NOTIFY entryInsetChanged FINAL)

public:
    // How far a press moves before it drags the row, in pixels across and down together.
    static constexpr double dragDistance = 6;

    // The decorations, in their order under the content.
    enum class Decoration { shade, wash, selection, spacer, gap };
    static constexpr int decorationCount = 5;

    explicit TaskListLineItem(QQuickItem* parent = nullptr);

    // The made decoration, while the line shows it.
    QQuickItem* decoration(Decoration which) const { return decorations_[std::size_t(which)]; }
    // Makes the drag's parts the first time the line's view asks for them, and keeps them.
    Q_INVOKABLE void keepWash() { keep(Decoration::wash); }
    Q_INVOKABLE void keepSpacer() { keep(Decoration::spacer); }
    Q_INVOKABLE void keepGap() { keep(Decoration::gap); }

    double mouseX() const { return mouse_.x(); }
    double mouseY() const { return mouse_.y(); }
    bool pressed() const { return pressed_; }
    double motionOffset() const { return motionOffset_; }
    double shift() const { return shiftY_; }
    const QString& entryName() const { return followed_.name; }
    bool entrySelected() const { return followed_.selected; }
    const QString& entryFoldParent() const { return followed_.foldParent; }
    const QString& entrySectionId() const { return followed_.sectionId; }
    double entryOpacity() const { return followed_.opacity; }
    double entryInset() const { return followed_.inset; }

signals:
    void mousePositionChanged();
    void pressedChanged();
    void motionOffsetChanged();
    void shiftChanged();
    void entryNameChanged();
    void entrySelectedChanged();
    void entryFoldParentChanged();
    void entrySectionIdChanged();
    void entryOpacityChanged();
    void entryInsetChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    Q_INVOKABLE void followEntry();
    Q_INVOKABLE void followRowsTable();
    void followMotion();
    void shiftBy(double dy);
    void setShift(double shift);
    void keep(Decoration which);
    void show(Decoration which, bool shown);

    // What the line's view holds: its row, kind, entry, list and host.
    struct Line {
        QString rowId;
        QString kind;
        TaskListEntryView entry;
        QPointer<TaskListViewModel> list;
        QPointer<QQuickItem> host;
    };
    Line line() const;
    TaskListEntryView viewEntry() const;
    QString viewRowId() const;
    // The object the host holds in its property of that index; none without a host or the property.
    QObject* hostObject(int property) const;
    bool takesGestures(const Line& line) const;
    void setMouse(const QPointF& position);
    void setPressed(bool pressed);
    void click(const Line& line, const QMouseEvent* event);

    // The entry's values the view binds, as last followed.
    struct Followed {
        QString name;
        bool selected = false;
        QString foldParent;
        QString sectionId;
        double opacity = 1;
        double inset = 0;
    };
    Followed followed_;

    QPointer<QQuickItem> content_;
    std::array<QPointer<QQuickItem>, decorationCount> decorations_{};
    // The indexes of the view's properties the line follows, and its host.
    int entryProperty_ = -1;
    int rowIdProperty_ = -1;
    int rowsTableProperty_ = -1;
    int sessionProperty_ = -1;
    QPointer<QQuickItem> host_;
    QPointer<RowsBelowTable> rowsTable_;
    QQuickTransform* shift_ = nullptr;
    QVariantAnimation* shiftEase_ = nullptr;
    double motionOffset_ = 0;
    double shiftY_ = 0;
    double lastY_ = std::numeric_limits<double>::quiet_NaN();
    QPointF mouse_;
    QPointF pressedAt_;
    Qt::MouseButton button_ = Qt::NoButton;
    bool pressed_ = false;
    bool dragging_ = false;
    // The press was a double-click's second: its release clicks nothing.
    bool doubleClicked_ = false;
};

} // namespace vorlenk
