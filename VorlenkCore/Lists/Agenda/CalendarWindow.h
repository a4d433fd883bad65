#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"

#include <QDateTime>
#include <optional>

namespace vorlenk {

// Which days the agenda covers and which instants that means.
struct CalendarWindow {
    static constexpr qint64 upcomingDays = 13;
    static constexpr qint64 maxDays = 366;

    // Half-open: end belongs to the next day.
    struct Interval {
        QDateTime start;
        QDateTime end;
        bool operator==(const Interval&) const = default;
    };

    // Yesterday through today + 13, or through the forecast's last day when later, never past today + 366.
    static DayRange days(const DayDate& today, const std::optional<DayDate>& forecastEnd);
    // From the start of the first day to the start of the day after the last, in the calendar's zone.
    static Interval interval(const DayRange& days, const Calendar& calendar);
};

} // namespace vorlenk
