#include "VorlenkCore/Lists/ReviewSchedule.h"

#include "VorlenkCore/Dates/FloorDivision.h"

namespace vorlenk {

std::optional<QDateTime> ReviewSchedule::nextReviewDate(const Project& project, const Calendar& calendar) {
    if (!project.lastReviewedAt) {
        return std::nullopt;
    }
    const qint64 days = project.reviewInterval.value_or(Project::defaultReviewInterval);
    return project.lastReviewedAt->toTimeZone(calendar.timeZone).addDays(days).toUTC();
}

} // namespace vorlenk

namespace vorlenk {

ReviewGroup ReviewSchedule::group(const Project& project, const QDateTime& now, const Calendar& calendar) {
    const std::optional<QDateTime> next = nextReviewDate(project, calendar);
    if (!next)
        return ReviewGroup::neverReviewed;
    if (*next < now)
        return ReviewGroup::overdue;
    const QDateTime soonLimit = now.toTimeZone(calendar.timeZone).addDays(dueSoonDays).toUTC();
    if (*next <= (soonLimit.isValid() ? soonLimit : now))
        return ReviewGroup::dueSoon;
    return daysUntil(*next, now) <= thisWeekDays ? ReviewGroup::thisWeek : ReviewGroup::upcoming;
}

ReviewRelativeDate ReviewSchedule::relativeDate(const Project& project, const QDateTime& now,
                                                const Calendar& calendar) {
    const std::optional<QDateTime> next = nextReviewDate(project, calendar);
    if (!next)
        return {ReviewRelativeDate::Never{}};
    const qint64 days = daysUntil(*next, now);
    if (days == -1)
        return {ReviewRelativeDate::DayAgo{}};
    if (days == 0)
        return {ReviewRelativeDate::Today{}};
    if (days == 1)
        return {ReviewRelativeDate::Tomorrow{}};
    if (days >= 2)
        return {ReviewRelativeDate::InDays{days}};
    return {ReviewRelativeDate::DaysAgo{-days}};
}

std::optional<qint64> ReviewSchedule::daysSinceReview(const Project& project, const QDateTime& now,
                                                      const Calendar& calendar) {
    if (!project.lastReviewedAt)
        return std::nullopt;
    const qint64 days = calendar.dateOf(*project.lastReviewedAt).daysTo(calendar.dateOf(now));
    return days < 1 ? 0 : days;
}

qint64 ReviewSchedule::daysUntil(const QDateTime& moment, const QDateTime& now) {
    return floorDiv(moment.toMSecsSinceEpoch() - now.toMSecsSinceEpoch(), qint64(86'400'000));
}

} // namespace vorlenk
