#pragma once

#include "VorlenkCore/Recurrence/Rules/MaterialiseInput.h"
#include "VorlenkCore/Recurrence/Rules/MaterialiseResult.h"
#include "VorlenkCore/Recurrence/Rules/RebasedSeries.h"

#include <optional>

namespace vorlenk {

// Which slots of a fixed-schedule series to write as rows now. Pure: it decides, the series writer
// writes. Every failure is a RecurrenceRuleError.
class Materialise {
public:
    // However long a series went unwritten, one pass writes at most this many of its latest slots.
    static constexpr qint64 catchUpCap = 14;

    // The due slots not yet written or excluded, up to today plus the lead days; the oldest beyond the
    // cap become exception days. The written-through day never moves backwards. Throws invalidArgument
    // for a cap below 1 (before anything else) or a negative offset, the rule's validation errors and
    // the expansion's errors.
    static MaterialiseResult slotsToMaterialise(const MaterialiseInput& input);

    // The first slot after the latest written one that is not excluded; none when the series ended.
    static std::optional<PlainDate> nextProjectedSlot(const RecurrenceRuleSpec& rule,
                                                      const PlainDate& dtstart,
                                                      const std::vector<PlainDate>& exdates,
                                                      const std::optional<PlainDate>& latestRealSlot);

    // A new series counts as written through the day before its next slot, never earlier than
    // yesterday, and at least through a slot an existing row fills.
    static PlainDate initialMaterialisedThrough(const std::optional<PlainDate>& filledSlot,
                                                const PlainDate& next, const PlainDate& localToday);

    // The series restarted at its slot `next`: what dtstart implied is written out, COUNT lowered by
    // the slots before `next`, exclusions before it dropped. None when no slot lies on or after `next`.
    // Throws invalidArgument when `next` is before dtstart or is not a slot.
    static std::optional<RebasedSeries> rebase(const RecurrenceRuleSpec& rule, const PlainDate& dtstart,
                                               const std::vector<PlainDate>& exdates, const PlainDate& next);
};

} // namespace vorlenk
