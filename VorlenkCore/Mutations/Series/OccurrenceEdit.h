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
    // that really differs, in that order; empty when none does. Empty notes count as none, tags compare
    // as sets, options as JSON values without their "origin" (the carried value is the normal form
    // without it). Dates are never carried.
    static std::vector<SeriesFutureField> changedFields(const TaskItem& before, const TaskItem& after);
    // Whether a date edit of this task may ask to move the schedule: an open occurrence (not completed,
    // logged or trashed, not a template) of a running series that repeats on a fixed schedule.
    static bool promptsOnDateEdit(const TaskItem& occurrence, const std::optional<TaskItem>& seriesTemplate);
    // The new anchor day when the edit moves the date the running schedule is anchored on (the start or
    // the due date, as the template's rule says) to another day; none when promptsOnDateEdit() is false,
    // for a clear, for the other date, and for a date given to an occurrence that had none (an addition
    // is no move).
    static std::optional<DayDate> shiftTarget(const TaskItem& occurrence, const TaskItem& seriesTemplate,
                                              const FieldChange<DayDate>& start,
                                              const FieldChange<DayDate>& due);
};

} // namespace vorlenk
