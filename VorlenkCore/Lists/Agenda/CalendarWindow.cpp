/*
 * Computes the days to fetch events for, and the instants that bound them.
 */
#include "VorlenkCore/Lists/Agenda/CalendarWindow.h"

#include <algorithm>

namespace vorlenk {

DayRange CalendarWindow::days(const DayDate& today, const std::optional<DayDate>& forecastEnd) {
    DayDate upper = today.addingDays(upcomingDays);
    if (forecastEnd && *forecastEnd > upper) {
        upper = *forecastEnd;
    }
    // Starts at yesterday; a far forecast end is cut off at maxDays.
    return DayRange{today.addingDays(-1), std::min(upper, today.addingDays(maxDays))};
}

CalendarWindow::Interval CalendarWindow::interval(const DayRange& days, const Calendar& calendar) {
    // Days 3 to 5 run until day 6 begins, which takes in all of day 5.
    return Interval{days.lower.date(calendar), days.upper.addingDays(1).date(calendar)};
}

} // namespace vorlenk
