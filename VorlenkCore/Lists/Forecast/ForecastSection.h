#pragma once

#include "VorlenkCore/Lists/Forecast/DateGroup.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <variant>
#include <vector>

namespace vorlenk {

// One section of the forecast: the overdue tasks of the past mode, or one date group of the window and
// future modes.
struct ForecastSection {
    struct Overdue {
        TaskRows tasks;
        bool operator==(const Overdue&) const = default;
    };
    struct Dated {
        DateGroup group;
        bool operator==(const Dated&) const = default;
    };

    std::variant<Overdue, Dated> value;

    static ForecastSection overdue(TaskRows tasks) { return {Overdue{std::move(tasks)}}; }
    static ForecastSection dated(DateGroup group) { return {Dated{std::move(group)}}; }

    bool operator==(const ForecastSection&) const = default;
};

} // namespace vorlenk
