#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Gtd/FieldChange.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

// A date edit of one occurrence that would move its series' anchor day, held while the user is asked
// whether to shift the whole schedule.
struct DateScopeEdit {
    ID<TaskItem> taskId;
    FieldChange<DayDate> start{};
    FieldChange<DayDate> due{};
    DayDate shiftDay{};

    bool operator==(const DateScopeEdit&) const = default;
};

} // namespace vorlenk
