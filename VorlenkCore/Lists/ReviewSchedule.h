#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Records/Project.h"

#include <QDateTime>
#include <optional>

namespace vorlenk {

// When a project is next due for review.
struct ReviewSchedule {
    // lastReviewedAt plus the review interval in calendar days of the calendar (the wall time is
    // kept across daylight-saving changes); none for a project never reviewed.
    static std::optional<QDateTime> nextReviewDate(const Project& project, const Calendar& calendar);
};

} // namespace vorlenk
