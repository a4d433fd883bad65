#pragma once

#include "VorlenkCore/Dates/DayDate.h"

namespace vorlenk {

// The one day a watch row shows: the task's start day or its due day.
struct WatchRowDate {
    enum class Kind { start, due };

    Kind kind = Kind::due;
    DayDate day{};

    bool operator==(const WatchRowDate&) const = default;
};

} // namespace vorlenk
