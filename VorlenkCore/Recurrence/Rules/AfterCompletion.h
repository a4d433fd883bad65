#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include <optional>

namespace vorlenk {

// The next slot of a series that repeats after completion: one interval of the rule's frequency
// after the day the current occurrence was done. Weekday and month-day parts play no part.
class AfterCompletion {
public:
    // No value when the step passes UNTIL. Throws RecurrenceRuleError for an invalid rule or a day
    // past the years 1 to 9999.
    static std::optional<PlainDate> nextAfterCompletion(const RecurrenceRuleSpec& spec,
                                                        const PlainDate& completedOn);
};

} // namespace vorlenk
