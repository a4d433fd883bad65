#pragma once

#include "VorlenkCore/Recurrence/Rules/RecurrenceWeekday.h"

#include <QHashFunctions>
#include <optional>

namespace vorlenk {

// One BYDAY entry: a weekday, with an ordinal within the month (1 to 4, or -1 for the last) or none.
struct RecurrenceByDay {
    std::optional<qint64> n;
    RecurrenceWeekday day = RecurrenceWeekday::mo;

    bool operator==(const RecurrenceByDay& other) const = default;
};

inline size_t qHash(const RecurrenceByDay& entry, size_t seed = 0) {
    return qHashMulti(seed, entry.n.has_value(), entry.n.value_or(0), static_cast<int>(entry.day));
}

} // namespace vorlenk
