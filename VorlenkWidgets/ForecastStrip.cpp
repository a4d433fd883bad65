/*
 * Splits a snapshot's day counts at today and scales them to bar heights.
 */
#include "VorlenkWidgets/ForecastStrip.h"

#include <algorithm>

namespace vorlenk {

ForecastStrip ForecastStrip::make(const WidgetSnapshot& snapshot, const DayDate& today) {
    ForecastStrip strip;
    strip.overdue = snapshot.overdueCount;
    for (const WidgetDayCount& entry : snapshot.forecast) {
        // With overdue 2, yesterday 3 and today 1, overdue becomes 5 and today's 1 stays a day.
        if (entry.day < today)
            strip.overdue += entry.count;
        else
            strip.days.push_back(entry);
    }
    return strip;
}

qint64 ForecastStrip::peak() const {
    // Starting at 1 keeps barHeight from dividing by zero when nothing is due.
    qint64 peak = std::max<qint64>(1, overdue);
    for (const WidgetDayCount& entry : days)
        peak = std::max(peak, entry.count);
    return peak;
}

qint64 ForecastStrip::dueTotal() const {
    qint64 total = 0;
    for (const WidgetDayCount& entry : days)
        total += entry.count;
    return total;
}

double ForecastStrip::barHeight(qint64 count, qint64 peak, double barHeight) {
    return double(count) * barHeight / double(peak) + stubHeight;
}

} // namespace vorlenk
