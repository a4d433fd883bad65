/*
 * Finds the calendar day an occurrence stands for within its series.
 */
#include "VorlenkCore/Recurrence/Projection/OccurrenceSlot.h"

namespace vorlenk::MutationWriter {

std::optional<PlainDate> occurrenceSlot(const TaskItem& occurrence, const RecurrenceRule& rule) {
    std::optional<DayDate> day = occurrence.rare->occurrenceDate;
    // With an occurrenceDate of March 3 and a due date of March 5, the slot stays March 3.
    if (!day)
        day = rule.dateAnchor == RecurrenceRule::DateAnchor::startDate ? occurrence.startDate
                                                                       : occurrence.dueDate;
    return day ? PlainDate::fromDayDate(*day) : std::nullopt;
}

} // namespace vorlenk::MutationWriter
