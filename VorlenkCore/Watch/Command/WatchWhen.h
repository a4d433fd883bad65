#pragma once

#include "VorlenkCore/Dates/DayDate.h"

#include <optional>

namespace vorlenk {

// When the watch schedules a task: today, someday, or a given day.
struct WatchWhen {
    enum class Kind { today, someday, day };

    Kind kind = Kind::today;
    // Only for Kind::day.
    std::optional<DayDate> day{};

    static WatchWhen onDay(const DayDate& day) { return {Kind::day, day}; }

    bool operator==(const WatchWhen&) const = default;
};

} // namespace vorlenk
