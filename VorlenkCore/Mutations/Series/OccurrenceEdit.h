#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/FieldChange.h"
#include "VorlenkCore/Mutations/SeriesFutureField.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <optional>
#include <vector>

namespace vorlenk {

// What an edit of one occurrence means for its series: which of its changes could be carried to the
// future occurrences, and whether a date edit moves the day the schedule is anchored on.
struct OccurrenceEdit {
    // One entry, with the after value, for each of title, notes, flag, tags, container and options
    // that differs, in that order; empty when none does. Dates are never carried.
    static std::vector<SeriesFutureField> changedFields(const TaskItem& before, const TaskItem& after);
    // The new anchor day when the edit sets the date the running schedule is anchored on (the start or
    // the due date, as the template's rule says) to another day; none for a clear, for the other date,
    // and for a series that repeats after completion, which has no schedule to move.
    static std::optional<DayDate> shiftTarget(const TaskItem& occurrence, const TaskItem& seriesTemplate,
                                              const FieldChange<DayDate>& start,
                                              const FieldChange<DayDate>& due);
};

} // namespace vorlenk
