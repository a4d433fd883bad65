#pragma once

#include "VorlenkCore/Integration/Widgets/WidgetSnapshot.h"

#include <vector>

namespace vorlenk {

// The forecast counts as the bar chart draws them: what was due before today, and today with the days
// after it. A snapshot written on an earlier day still draws from today: the days gone by since join
// the overdue count.
struct ForecastStrip {
    // The height of the bar of a count of 0; a count equal to the peak adds the chart's bar height.
    static constexpr double stubHeight = 6;

    qint64 overdue = 0;
    std::vector<WidgetDayCount> days;

    static ForecastStrip make(const WidgetSnapshot& snapshot, const DayDate& today);
    // The largest of 1, the overdue count and every day's count: the scale of the bars.
    qint64 peak() const;
    // The sum of the day counts, overdue not included.
    qint64 dueTotal() const;
    // count × barHeight ÷ peak + the stub, in that order.
    static double barHeight(qint64 count, qint64 peak, double barHeight);

    bool operator==(const ForecastStrip&) const = default;
};

} // namespace vorlenk
