#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Navigation/Marks/PageTransient.h"
#include "VorlenkUI/Navigation/Presentation/PresentationStore.h"
#include "VorlenkUI/RowParts/DeferHoverModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace vorlenk {

// The popovers of one task row: the editor popovers anchored on the row, and the schedule button in
// the gutter that hover reveals (DeferHoverModel) and that opens the start-date popover. The active
// popover is the page's own when the row belongs to a page, else the window's. Main thread only.
class TaskRowPopoversModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its row")
    Q_PROPERTY(bool isScheduleOpen READ isScheduleOpen NOTIFY popoverChanged FINAL)
    Q_PROPERTY(bool hasRowPopover READ hasRowPopover NOTIFY popoverChanged FINAL)
    Q_PROPERTY(bool buttonVisible READ buttonVisible NOTIFY buttonVisibleChanged FINAL)
    Q_PROPERTY(QObject* hover READ hoverObject CONSTANT FINAL)
    Q_PROPERTY(QString scheduleLabel READ scheduleLabel CONSTANT FINAL)

public:
    // `page` is the transient state of the row's page; none for a row outside any page.
    TaskRowPopoversModel(ID<TaskItem> taskId, PresentationStore& presentation, PageTransient* page,
                         HoverTimer::Start timers = HoverTimer::eventLoop(), QObject* parent = nullptr);

    // The share of the row's width, from its leading edge, where a resting pointer reveals the button.
    static constexpr double zoneFraction = 0.1;
    static bool inZone(double x, double rowWidth, bool canReveal);
    // How far left of the row the button slot sits, and the button's height.
    static double gutterOffset(RowDensity density) { return density == RowDensity::compact ? -28 : -32; }
    static double buttonHeight(RowDensity density) { return density == RowDensity::compact ? 18 : 20; }
    static constexpr double buttonWidth = 24;

    DeferHoverModel& hover() { return hover_; }
    QObject* hoverObject() { return &hover_; }
    const ID<TaskItem>& taskId() const { return taskId_; }

    std::optional<EditorPopover> activePopover() const;
    // No popover open and nothing being dragged.
    bool canReveal() const;
    // A task or a project is being dragged in the window.
    Q_INVOKABLE void setDragging(bool dragging) { dragging_ = dragging; }
    EditorPopover schedulePopover() const;
    bool isScheduleOpen() const;
    // The open popover anchored on this row, else none.
    std::optional<EditorPopover> rowPopover() const;
    bool hasRowPopover() const { return rowPopover().has_value(); }
    bool buttonVisible() const { return hover_.isShown() || isScheduleOpen(); }
    QString scheduleLabel() const;

    // Opens the start-date popover of this row's task at the gutter button.
    Q_INVOKABLE void openSchedule();
    // The row's popover surface went away: clears the window's popover only while it is still this
    // row's; another popover opened meanwhile stays.
    Q_INVOKABLE void dismissRowPopover();
    // The schedule popover's surface asked to go while it is still open.
    Q_INVOKABLE void dismissSchedule();
    Q_INVOKABLE void setRowWidth(double width) { hover_.setRowWidth(width); }
    // Pointer moves over the row, in the row's own coordinates, and its leaving.
    Q_INVOKABLE void pointerMoved(double x);
    Q_INVOKABLE void pointerLeft() { hover_.rowHoverEnded(); }
    // The pointer over the button (it also colours the icon) and over the popover.
    Q_INVOKABLE void setButtonHovered(bool hovered) { hover_.setButtonHovered(hovered); }
    Q_INVOKABLE void setPopoverHovered(bool hovered) { hover_.setPopoverHovered(hovered); }
    // The row left the list.
    Q_INVOKABLE void disappeared() { hover_.reset(); }

signals:
    void popoverChanged();
    void buttonVisibleChanged();

private:
    void activePopoverMayHaveChanged();

    ID<TaskItem> taskId_;
    PresentationStore& presentation_;
    QPointer<PageTransient> page_;
    DeferHoverModel hover_;
    bool dragging_ = false;
    std::optional<EditorPopover> lastActive_;
    bool lastVisible_ = false;
};

} // namespace vorlenk
