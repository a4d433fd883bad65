#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"

#include <QDateTime>
#include <optional>

namespace vorlenk {

// A wall-clock time on a calendar day in the calendar's zone, as a person reads it off the clock: a time
// that the spring-forward change skips moves on by the length of the gap (02:30 becomes 03:30), and a time
// the fall-back change shows twice is its first occurrence. None when the day cannot be formed.
struct WallClock {
    static std::optional<QDateTime> at(const DayDate& day, qint64 minutesAfterMidnight,
                                       const Calendar& calendar);
};

} // namespace vorlenk
