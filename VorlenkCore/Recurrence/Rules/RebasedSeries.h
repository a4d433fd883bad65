#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include <vector>

namespace vorlenk {

// A series restarted at a later first slot with the pattern it had.
struct RebasedSeries {
    RecurrenceRuleSpec rule{};
    PlainDate dtstart{};
    std::vector<PlainDate> exdates{};

    bool operator==(const RebasedSeries&) const = default;
};

} // namespace vorlenk
