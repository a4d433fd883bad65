#pragma once

#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceDateAnchor.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceOccurrenceDates.h"

#include <optional>

namespace vorlenk {

// An occurrence's dates from its slot: the anchor says which date the slot is, the offset how many
// days the start lies before the due date.
class RecurrenceDates {
public:
    // Throws RecurrenceRuleError: invalidArgument for a negative offset, invalidDate out of range.
    static RecurrenceOccurrenceDates datesFor(const PlainDate& slot, RecurrenceDateAnchor anchor,
                                              std::optional<qint64> offsetDays);
    // Days before its slot that an occurrence becomes visible. Throws invalidArgument for a negative offset.
    static qint64 leadDays(RecurrenceDateAnchor anchor, std::optional<qint64> offsetDays);
    static std::optional<PlainDate> showDate(const RecurrenceOccurrenceDates& dates) { return dates.show(); }
};

} // namespace vorlenk
