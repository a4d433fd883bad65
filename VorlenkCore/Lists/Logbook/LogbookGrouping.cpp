#include "VorlenkCore/Lists/Logbook/LogbookGrouping.h"

#include <algorithm>
#include <array>

namespace vorlenk::LogbookGrouping {

namespace {

std::optional<QDateTime> startOf(const Calendar& calendar, const QDate& date) {
    if (!date.isValid())
        return std::nullopt;
    return calendar.startOfDay(Calendar::yearOf(date), date.month(), date.day());
}

bool within(const QDateTime& t, const std::optional<QDateTime>& start, const std::optional<QDateTime>& end) {
    return start && end && *start <= t && t < *end;
}

} // namespace

Boundaries::Boundaries(const QDateTime& now, const Calendar& calendar) {
    const QDate date = calendar.dateOf(now);
    const qint64 year = Calendar::yearOf(date);
    todayStart = startOf(calendar, date).value_or(now);
    todayEnd = startOf(calendar, date.addDays(1)).value_or(todayStart.addSecs(86400));
    yesterdayStart = startOf(calendar, date.addDays(-1));
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    weekStart = startOf(calendar, monday);
    if (weekStart)
        weekEnd = startOf(calendar, monday.addDays(7));
    monthStart = calendar.startOfDay(year, date.month(), 1);
    if (monthStart) {
        monthEnd = calendar.startOfDay(year, date.month() + 1, 1);
        lastMonthStart = calendar.startOfDay(year, date.month() - 1, 1);
    }
}

LogbookBucket bucket(const QDateTime& t, const Boundaries& b) {
    if (b.todayStart <= t && t < b.todayEnd)
        return LogbookBucket::today;
    if (within(t, b.yesterdayStart, b.todayStart))
        return LogbookBucket::yesterday;
    if (within(t, b.weekStart, b.weekEnd))
        return LogbookBucket::thisWeek;
    if (within(t, b.monthStart, b.monthEnd))
        return LogbookBucket::thisMonth;
    if (within(t, b.lastMonthStart, b.monthStart))
        return LogbookBucket::lastMonth;
    return LogbookBucket::older;
}

LogbookBucket bucket(const QDateTime& completedAt, const QDateTime& now, const Calendar& calendar) {
    return bucket(completedAt, Boundaries(now, calendar));
}

std::vector<LogbookGroup> groups(const std::vector<LogbookRow>& rows, const QDateTime& now,
                                 const Calendar& calendar) {
    struct DatedRow {
        size_t index;
        const LogbookRow* row;
        QDateTime completedAt;
    };
    const Boundaries boundaries(now, calendar);
    std::array<std::vector<DatedRow>, allLogbookBuckets.size()> buckets;
    for (size_t index = 0; index < rows.size(); ++index) {
        const std::optional<QDateTime>& completedAt = rows[index].completedAt();
        if (!completedAt)
            continue;
        buckets[size_t(bucket(*completedAt, boundaries))].push_back({index, &rows[index], *completedAt});
    }
    std::vector<LogbookGroup> result;
    for (const LogbookBucket kind : allLogbookBuckets) {
        std::vector<DatedRow>& dated = buckets[size_t(kind)];
        if (dated.empty())
            continue;
        std::sort(dated.begin(), dated.end(), [](const DatedRow& a, const DatedRow& b) {
            if (a.completedAt != b.completedAt)
                return a.completedAt > b.completedAt;
            return a.index < b.index;
        });
        LogbookGroup group{kind, {}};
        group.rows.reserve(dated.size());
        for (const DatedRow& row : dated)
            group.rows.push_back(*row.row);
        result.push_back(std::move(group));
    }
    return result;
}

} // namespace vorlenk::LogbookGrouping
