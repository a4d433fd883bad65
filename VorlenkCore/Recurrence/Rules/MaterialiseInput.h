#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceDateAnchor.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include <optional>
#include <vector>

namespace vorlenk {

// What the materialisation plan needs to know of one series on one day.
struct MaterialiseInput {
    RecurrenceRuleSpec rule{};
    PlainDate dtstart{};
    std::vector<PlainDate> exdates{};
    // The last day already covered; none when the series was never written.
    std::optional<PlainDate> materialisedThrough{};
    PlainDate localToday{};
    RecurrenceDateAnchor anchor = RecurrenceDateAnchor::dueDate;
    std::optional<qint64> offset{};
    // Slots that already have an occurrence row.
    std::vector<PlainDate> existingSlots{};
    // The most slots planned in one pass; at least 1.
    qint64 cap = 1;

    bool operator==(const MaterialiseInput&) const = default;
};

} // namespace vorlenk
