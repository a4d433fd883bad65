#include "VorlenkCore/Watch/Protocol/WatchComplicationContent.h"

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Watch/Protocol/WatchFreshness.h"

#include <algorithm>

namespace vorlenk {

WatchComplicationContent WatchComplicationContent::of(const WidgetSnapshot& snapshot, const QDateTime& now) {
    WatchComplicationContent content;
    content.todayCount = snapshot.todayCount;
    content.todayCompleted = snapshot.todayCompletedCount;
    content.inboxCount = snapshot.inboxCount;
    if (!snapshot.todayTasks.empty())
        content.nextTask = snapshot.todayTasks.front();
    content.isStale = WatchFreshness::of(snapshot.generatedAt, now).isStale;
    if (snapshot.environment != QLatin1String("prod"))
        content.environmentLabel = snapshot.environment;
    return content;
}

double WatchComplicationContent::todayProgress() const {
    const qint64 all = todayCount + todayCompleted;
    return all == 0 ? 0.0 : double(todayCompleted) / double(all);
}

std::vector<QDateTime> WatchComplicationContent::entryDates(const std::optional<WidgetSnapshot>& snapshot,
                                                            const QDateTime& now, const Calendar& calendar) {
    std::vector<QDateTime> dates{now};
    if (snapshot) {
        const QDateTime stale = snapshot->generatedAt.addSecs(WatchFreshness::staleAfterSeconds + 1);
        if (stale > now)
            dates.push_back(stale);
    }
    const QDateTime tomorrow = DayDate::fromInstant(now, calendar).addingDays(1).date(calendar);
    if (tomorrow > now)
        dates.push_back(tomorrow);
    std::sort(dates.begin(), dates.end());
    return dates;
}

} // namespace vorlenk
