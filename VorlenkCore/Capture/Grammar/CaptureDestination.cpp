#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"

#include "Platform/Util/HashOptional.h"
#include "VorlenkCore/Values/GtdList.h"

namespace vorlenk {

CaptureDestination CaptureDestination::seed(const GtdTransitions::ViewContext& view,
                                            const std::vector<CaptureTarget>& targets) {
    if (view.selectedProjectId) {
        for (const CaptureTarget& target : targets) {
            const auto* project = target.location.asProject();
            if (project && project->projectId == *view.selectedProjectId) {
                return {target.location, std::nullopt};
            }
        }
    }
    if (view.selectedAreaId) {
        for (const CaptureTarget& target : targets) {
            const auto* area = target.location.asArea();
            if (area && area->areaId == *view.selectedAreaId) {
                return {target.location, std::nullopt};
            }
        }
    }
    if (!view.activeList) {
        return inbox();
    }
    const std::optional<GtdStatus> status = statusOf(*view.activeList);
    const std::optional<CaptureBox> box = status ? captureBoxFromStatus(*status) : std::nullopt;
    if (!box) {
        return inbox();
    }
    return {std::nullopt, box};
}

CaptureDestination CaptureDestination::resolve(const CaptureDestination& seed, const CaptureParse& parse) {
    return {parse.location ? parse.location : seed.location, parse.box ? parse.box : seed.box};
}

CaptureTaskPatch CaptureDestination::taskPatch(const CaptureDestination& destination,
                                               const std::optional<DayDate>& startDate,
                                               const std::optional<DayDate>& dueDate) {
    CaptureTaskPatch patch;
    patch.startDate = startDate;
    patch.dueDate = dueDate;
    const CaptureLocation* location = destination.location ? &*destination.location : nullptr;
    if (const auto* project = location ? location->asProject() : nullptr) {
        patch.projectId = project->projectId;
        patch.areaId = project->areaId;
    } else if (const auto* area = location ? location->asArea() : nullptr) {
        patch.areaId = area->areaId;
    }
    if (destination.box) {
        patch.status = status(*destination.box);
    } else {
        // Filed into a container without a box means Anytime; otherwise it waits in the Inbox.
        patch.status = location && !location->isInbox() ? GtdStatus::anytime : GtdStatus::inbox;
    }
    return patch;
}

CaptureTaskPatch CaptureDestination::taskPatch(const CaptureDestination& destination,
                                               const CaptureParse& parse) {
    return taskPatch(destination, parse.startDate, parse.dueDate);
}

size_t qHash(const CaptureDestination& destination, size_t seed) {
    return hashOptional(hashOptional(seed, destination.location),
                        destination.box ? std::optional(static_cast<int>(*destination.box)) : std::nullopt);
}

} // namespace vorlenk
