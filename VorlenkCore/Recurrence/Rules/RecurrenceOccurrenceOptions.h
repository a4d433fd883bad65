#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"

#include <optional>
#include <vector>

namespace vorlenk {

// The window of slots an expansion returns.
struct RecurrenceOccurrenceOptions {
    // Inclusive lower bound.
    std::optional<PlainDate> from = std::nullopt;
    // Inclusive upper bound.
    std::optional<PlainDate> to = std::nullopt;
    // Exclusive lower bound.
    std::optional<PlainDate> after = std::nullopt;
    // At most this many slots; must not be negative.
    std::optional<qint64> limit = std::nullopt;
    // Never returned, but still used up against COUNT.
    std::vector<PlainDate> exdates = {};

    bool operator==(const RecurrenceOccurrenceOptions& other) const = default;
};

} // namespace vorlenk
