#include "VorlenkCore/Lists/ReviewSchedule.h"

namespace vorlenk {

std::optional<QDateTime> ReviewSchedule::nextReviewDate(const Project& project, const Calendar& calendar) {
    if (!project.lastReviewedAt) {
        return std::nullopt;
    }
    const qint64 days = project.reviewInterval.value_or(Project::defaultReviewInterval);
    return project.lastReviewedAt->toTimeZone(calendar.timeZone).addDays(days).toUTC();
}

} // namespace vorlenk
