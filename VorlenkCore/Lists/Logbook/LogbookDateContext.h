#pragma once

#include "VorlenkCore/Dates/Calendar.h"

#include <QDateTime>

namespace vorlenk {

// The instants one logbook query measures its periods against, computed once. Weeks start on Monday
// whatever the calendar says. A boundary the calendar cannot form falls back to a neighbouring one, so
// every field is set.
struct LogbookDateContext {
    QDateTime now;
    QDateTime thisWeekStart;
    QDateTime lastMonthStart;
    // The first instant of the current month.
    QDateTime lastMonthEnd;
    QDateTime yearStart;
    QDateTime lastYearStart;
    // The first instant of the current year.
    QDateTime lastYearEnd;

    LogbookDateContext(const QDateTime& now, const Calendar& calendar);

    bool operator==(const LogbookDateContext&) const = default;
};

} // namespace vorlenk
