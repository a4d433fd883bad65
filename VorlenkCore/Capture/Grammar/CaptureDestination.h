#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureBox.h"
#include "VorlenkCore/Capture/Grammar/CaptureLocation.h"
#include "VorlenkCore/Capture/Grammar/CaptureParse.h"
#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"
#include "VorlenkCore/Capture/Requests/CaptureTaskPatch.h"
#include "VorlenkCore/Gtd/GtdTransitions.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Where a capture lands: a container and a GTD box, each optional and decided on its own.
struct CaptureDestination {
    std::optional<CaptureLocation> location;
    std::optional<CaptureBox> box;

    static CaptureDestination inbox() { return {CaptureLocation::inbox(), std::nullopt}; }

    // The default from what the window shows: a selected project, then a selected area (each only
    // when it is among the targets), then the active list.
    static CaptureDestination seed(const GtdTransitions::ViewContext& view,
                                   const std::vector<CaptureTarget>& targets);
    // What the line names overrides the seed, container and box separately.
    static CaptureDestination resolve(const CaptureDestination& seed, const CaptureParse& parse);
    static CaptureTaskPatch taskPatch(const CaptureDestination& destination,
                                      const std::optional<DayDate>& startDate,
                                      const std::optional<DayDate>& dueDate);
    static CaptureTaskPatch taskPatch(const CaptureDestination& destination, const CaptureParse& parse);

    bool operator==(const CaptureDestination&) const = default;
};

size_t qHash(const CaptureDestination& destination, size_t seed = 0);

} // namespace vorlenk
