#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceOccurrenceOptions.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include <vector>

namespace vorlenk {

// Turns a rule and its first day into the days the series falls on. Unlike plain RRULE, a day of
// the month beyond the month's end falls on its last day, and dtstart is a slot only when the rule
// falls on it.
class RecurrenceExpand {
public:
    static constexpr qint64 scanCap = 4'000'001;

    // Ascending slots without repeats inside the options' window. Throws RecurrenceRuleError: the
    // rule's validation errors, invalidArgument for a negative limit, unbounded when nothing ends
    // the walk, iterationLimit past scanCap periods.
    static std::vector<PlainDate> occurrences(const RecurrenceRuleSpec& spec, const PlainDate& dtstart,
                                              const RecurrenceOccurrenceOptions& options);
    // The validated rule with what it leaves to dtstart filled in (weekday, day of month, month).
    static RecurrenceRuleSpec explicitRule(const RecurrenceRuleSpec& spec, const PlainDate& dtstart);
};

} // namespace vorlenk
