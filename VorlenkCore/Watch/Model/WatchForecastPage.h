#pragma once

#include "VorlenkCore/Dates/DayDate.h"

#include <vector>

namespace vorlenk {

// The watch's forecast strip: the overdue count and one entry per day of the coming week.
struct WatchForecastPage {
    struct Day {
        DayDate day{};
        // The day's tasks and projects.
        qint64 count = 0;

        bool operator==(const Day&) const = default;
    };

    qint64 overdue = 0;
    std::vector<Day> days{};

    bool operator==(const WatchForecastPage&) const = default;
};

} // namespace vorlenk
