/*
 * Decides for one row whether its schedule button shows and which open popover belongs to it.
 * Pointer events go to the hover model, while popover changes arrive from the window's store and,
 * when there is one, the page. Both paths end by comparing buttonVisible() with lastVisible_, so
 * one change is not announced twice.
 */
#include "VorlenkUI/RowParts/TaskRowPopoversModel.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

TaskRowPopoversModel::TaskRowPopoversModel(ID<TaskItem> taskId, PresentationStore& presentation,
                                           PageTransient* page, HoverTimer::Start timers, QObject* parent)
    : QObject(parent), taskId_(std::move(taskId)), presentation_(presentation), page_(page),
      hover_(std::move(timers)) {
    // Taken before connecting, so a popover already open at creation does not count as a change on
    // the first signal.
    lastActive_ = activePopover();
    connect(&presentation_, &PresentationStore::activePopoverChanged, this,
            &TaskRowPopoversModel::activePopoverMayHaveChanged);
    if (page_)
        connect(page_.data(), &PageTransient::changed, this,
                &TaskRowPopoversModel::activePopoverMayHaveChanged);
    connect(&hover_, &DeferHoverModel::isShownChanged, this, [this] {
        if (buttonVisible() != lastVisible_) {
            lastVisible_ = buttonVisible();
            emit buttonVisibleChanged();
        }
    });
}

bool TaskRowPopoversModel::inZone(double x, double rowWidth, bool canReveal) {
    // At a width of 400 the zone runs from 0 to 40, both ends included; a width of 0 reveals
    // nothing.
    return canReveal && rowWidth > 0 && x >= 0 && x <= rowWidth * zoneFraction;
}

std::optional<EditorPopover> TaskRowPopoversModel::activePopover() const {
    // The page pointer turns null when the page is destroyed, and the row then reads the window's
    // popover.
    if (page_)
        return page_->popover();
    return presentation_.activePopover();
}

bool TaskRowPopoversModel::canReveal() const {
    return !activePopover() && !dragging_;
}

EditorPopover TaskRowPopoversModel::schedulePopover() const {
    return EditorPopover{EditorPopover::Kind::when,
                         taskId_,
                         {taskId_},
                         EditorPopover::Anchor::gutterButton,
                         EditorPopover::Purpose::edit};
}

bool TaskRowPopoversModel::isScheduleOpen() const {
    // Compared with the very value openSchedule() sets, so the same editor opened at the row's own
    // anchor does not count.
    return activePopover() == schedulePopover();
}

std::optional<EditorPopover> TaskRowPopoversModel::rowPopover() const {
    const std::optional<EditorPopover> active = activePopover();
    if (active && active->anchorTaskId == taskId_ && active->anchor == EditorPopover::Anchor::row)
        return active;
    return std::nullopt;
}

QString TaskRowPopoversModel::scheduleLabel() const {
    return uiText("row.schedule", "Schedule");
}

void TaskRowPopoversModel::openSchedule() {
    presentation_.setActivePopover(schedulePopover());
}

void TaskRowPopoversModel::dismissRowPopover() {
    const std::optional<EditorPopover>& window = presentation_.activePopover();
    if (window && window->anchorTaskId == taskId_ && window->anchor == EditorPopover::Anchor::row)
        presentation_.setActivePopover(std::nullopt);
}

void TaskRowPopoversModel::dismissSchedule() {
    // Checked first so that another popover, opened in the meantime, is not closed in its place.
    if (isScheduleOpen())
        presentation_.setActivePopover(std::nullopt);
}

void TaskRowPopoversModel::pointerMoved(double x) {
    hover_.setRowHover(inZone(x, hover_.rowWidth(), canReveal()));
}

void TaskRowPopoversModel::activePopoverMayHaveChanged() {
    const std::optional<EditorPopover> active = activePopover();
    if (active == lastActive_)
        return;
    lastActive_ = active;
    // A popover that goes away may never report the pointer leaving it, so its hover is ended
    // here; otherwise it could go on holding the button in view.
    if (active != schedulePopover())
        hover_.setPopoverHovered(false);
    emit popoverChanged();
    // Opening or closing the schedule popover can change the button's visibility without any
    // signal from the hover model.
    if (buttonVisible() != lastVisible_) {
        lastVisible_ = buttonVisible();
        emit buttonVisibleChanged();
    }
}

} // namespace vorlenk

#include "moc_TaskRowPopoversModel.cpp"
