#pragma once

#include "VorlenkCore/Capture/Grammar/CaptureDestination.h"
#include "VorlenkCore/Capture/Grammar/CaptureTarget.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <vector>

namespace vorlenk {

// What a capture import reads from the workspace as the person sees it now: the names a request may
// file into and the tasks already at the place it lands. The read model's store provides it.
class CaptureImportStore {
public:
    virtual ~CaptureImportStore() = default;
    virtual std::vector<CaptureTarget> captureTargets() const = 0;
    // The tasks of that place in the list's order; the new task goes after the last ranked one.
    virtual std::vector<TaskItem> captureContainer(const CaptureDestination& destination) const = 0;
};

} // namespace vorlenk
