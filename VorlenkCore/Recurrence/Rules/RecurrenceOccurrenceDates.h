#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"

#include <QHashFunctions>
#include <optional>

namespace vorlenk {

// An occurrence's start and due dates as its slot gives them.
struct RecurrenceOccurrenceDates {
    std::optional<PlainDate> start;
    std::optional<PlainDate> due;

    // The day the occurrence shows on in date-driven lists: its start, else its due date.
    std::optional<PlainDate> show() const { return start ? start : due; }

    bool operator==(const RecurrenceOccurrenceDates& other) const = default;
};

inline size_t qHash(const RecurrenceOccurrenceDates& dates, size_t seed = 0) {
    return qHashMulti(seed, dates.start.has_value(), dates.start ? qHash(*dates.start) : 0,
                      dates.due.has_value(), dates.due ? qHash(*dates.due) : 0);
}

} // namespace vorlenk
