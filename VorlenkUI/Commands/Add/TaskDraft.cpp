/*
 * Keeps a task draft's status and container consistent while either is edited, and converts them
 * from and to a capture destination. The inbox is never stored as a container; it is expressed by
 * the status with no container set.
 */
#include "VorlenkUI/Commands/Add/TaskDraft.h"

namespace vorlenk {

TaskDraft::TaskDraft(const CaptureDestination& destination) {
    if (destination.location && !destination.location->isInbox())
        container_ = destination.location;
    // An explicit box wins; otherwise the status follows from whether there is a container.
    if (destination.box)
        status_ = vorlenk::status(*destination.box);
    else
        status_ = container_ ? GtdStatus::anytime : GtdStatus::inbox;
}

void TaskDraft::setStatus(GtdStatus status) {
    status_ = status;
    if (status == GtdStatus::inbox)
        container_.reset();
}

void TaskDraft::setContainer(std::optional<CaptureLocation> container) {
    if (container && container->isInbox())
        container.reset();
    container_ = std::move(container);
    // A task in a container cannot stay in the inbox, so it moves to Anytime; other statuses are
    // kept.
    if (container_ && status_ == GtdStatus::inbox)
        status_ = GtdStatus::anytime;
}

void TaskDraft::setStartSchedule(const StartSchedule& schedule) {
    startDate = schedule.date;
    // Goes through setStatus so that a change to inbox also drops the container.
    if (schedule.status != status_)
        setStatus(schedule.status);
}

CaptureDestination TaskDraft::destination() const {
    CaptureDestination destination;
    if (container_)
        destination.location = container_;
    else if (status_ == GtdStatus::inbox)
        destination.location = CaptureLocation::inbox();
    destination.box = captureBoxFromStatus(status_);
    return destination;
}

// The remembered drop position counts only while status and container still match those recorded
// with it. Changing either hides the target, and changing it back makes it valid again.
std::optional<DropTarget> TaskDraft::placementTarget() const {
    if (!placement || placement->status != status_ || placement->container != container_ ||
        placement->target.is<DropTarget::Sidebar>())
        return std::nullopt;
    return placement->target;
}

std::optional<QString> TaskDraft::placementParentTitle() const {
    return placement ? placement->parentTitle : std::nullopt;
}

} // namespace vorlenk
