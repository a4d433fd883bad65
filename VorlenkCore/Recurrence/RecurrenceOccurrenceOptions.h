#pragma once

#include "VorlenkCore/Recurrence/PlainDate.h"

#include <optional>
#include <vector>

namespace vorlenk {

// The window of slots an expansion returns.
struct RecurrenceOccurrenceOptions {
    // Inclusive lower bound.
    std::optional<PlainDate> from;
    // Inclusive upper bound.
    std::optional<PlainDate> to;
    // Exclusive lower bound.
    std::optional<PlainDate> after;
    // At most this many slots; must not be negative.
    std::optional<qint64> limit;
    // Never returned, but still used up against COUNT.
    std::vector<PlainDate> exdates;

    bool operator==(const RecurrenceOccurrenceOptions& other) const = default;
};

} // namespace vorlenk
