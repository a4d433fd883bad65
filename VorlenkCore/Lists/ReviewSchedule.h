#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Lists/ReviewGroup.h"
#include "VorlenkCore/Lists/ReviewRelativeDate.h"
#include "VorlenkCore/Records/Project.h"

#include <QDateTime>
#include <optional>

namespace vorlenk {

// When a project is next due for review.
struct ReviewSchedule {
    // lastReviewedAt plus the review interval in calendar days of the calendar (the wall time is
    // kept across daylight-saving changes); none for a project never reviewed.
    static std::optional<QDateTime> nextReviewDate(const Project& project, const Calendar& calendar);

    // Calendar days after now up to which a review is due soon.
    static constexpr qint64 dueSoonDays = 3;
    // Whole days ahead up to which a review is due this week.
    static constexpr qint64 thisWeekDays = 10;

    static qint64 interval(const Project& project) {
        return project.reviewInterval.value_or(Project::defaultReviewInterval);
    }
    static ReviewGroup group(const Project& project, const QDateTime& now, const Calendar& calendar);
    static ReviewRelativeDate relativeDate(const Project& project, const QDateTime& now,
                                           const Calendar& calendar);
    // Calendar days from the day of the last review to today, 0 for a review today or later; none for a
    // project never reviewed.
    static std::optional<qint64> daysSinceReview(const Project& project, const QDateTime& now,
                                                 const Calendar& calendar);
    // Whole 24-hour days from now to the moment, floored: 12 hours ago is -1.
    static qint64 daysUntil(const QDateTime& moment, const QDateTime& now);
};

} // namespace vorlenk
