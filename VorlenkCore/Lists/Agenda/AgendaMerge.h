#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DateBucket.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/Lists/Agenda/AgendaRow.h"
#include "VorlenkCore/Lists/Agenda/CalendarEvent.h"

#include <QHash>
#include <map>
#include <optional>
#include <vector>

namespace vorlenk {

// Turns fetched calendar events into what the pages show: rows per day, rows per date bucket of the dated
// lists, and the rows one section shows before folding the rest into a count. Pure.
struct AgendaMerge {
    static constexpr qsizetype visibleLimit = 5;

    struct Capped {
        std::vector<AgendaRow> rows;
        qsizetype more = 0;
        bool operator==(const Capped&) const = default;
    };

    // Each day's rows, untimed (all-day, running through) first, then by instant, title and id. Days
    // without rows have no entry. Days are as long as the calendar's zone makes them (23 or 25 hours).
    static std::map<DayDate, std::vector<AgendaRow>> rows(const std::vector<CalendarEvent>& events,
                                                          const std::vector<DayDate>& days,
                                                          const Calendar& calendar);
    // The rows of the days in range from today on, by bucket: an event once per bucket (its first day
    // there), a repeating series once in all (its first occurrence).
    static QHash<DateBucket, std::vector<AgendaRow>>
    buckets(const std::map<DayDate, std::vector<AgendaRow>>& agenda, const DayRange& range,
            const DayDate& today, const Calendar& calendar);
    // All rows when at most one would be folded; else the first `limit` and how many were left out.
    static Capped capped(const std::vector<AgendaRow>& rows, qsizetype limit);
    // Where an events-only section for `bucket` goes among the list's sections (absent: not a date
    // bucket): before the first whose first day is strictly later.
    static qsizetype insertionIndex(const DateBucket& bucket,
                                    const std::vector<std::optional<DateBucket>>& sections,
                                    const DayDate& today);
};

} // namespace vorlenk
