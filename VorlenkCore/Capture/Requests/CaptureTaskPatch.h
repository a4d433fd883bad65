#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Values/GtdStatus.h"

#include <optional>

namespace vorlenk {

struct Project;
struct Area;

// What a capture writes into the task it creates.
struct CaptureTaskPatch {
    GtdStatus status = GtdStatus::inbox;
    std::optional<ID<Project>> projectId;
    std::optional<ID<Area>> areaId;
    std::optional<DayDate> startDate;
    std::optional<DayDate> dueDate;

    bool operator==(const CaptureTaskPatch&) const = default;
};

size_t qHash(const CaptureTaskPatch& patch, size_t seed = 0);

} // namespace vorlenk
