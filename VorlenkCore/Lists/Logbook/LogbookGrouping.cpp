/*
 * Splits completed rows into date sections measured from one moment. The boundaries are worked out
 * once per call and copied into millisecond numbers, each row is given a bucket, and each filled
 * bucket is then sorted and its rows moved into a section. A row is placed by number when its time
 * and the boundaries are valid, and by comparing QDateTime values otherwise. The two paths must
 * test the same ranges in the same order, so a change to one bucket function needs the same change
 * in the other.
 */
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

// A missing start or end makes the range empty, not open-ended, so the instant falls through to a
// later section.
bool within(const QDateTime& t, const std::optional<QDateTime>& start, const std::optional<QDateTime>& end) {
    return start && end && *start <= t && t < *end;
}

// The boundaries as milliseconds since the epoch, 0 for an absent one, which `has` marks; `exact` when
// every boundary there is is a valid instant, so that comparing numbers is comparing the instants.
struct BoundaryMSecs {
    enum Edge {
        todayStart,
        todayEnd,
        yesterdayStart,
        weekStart,
        weekEnd,
        monthStart,
        monthEnd,
        lastMonthStart
    };
    std::array<qint64, 8> at{};
    std::array<bool, 8> has{};
    bool exact = false;

    explicit BoundaryMSecs(const Boundaries& b) {
        // Has to come before the calls to set(), which can clear the flag but never raise it.
        exact = b.todayStart.isValid() && b.todayEnd.isValid();
        set(todayStart, b.todayStart);
        set(todayEnd, b.todayEnd);
        set(yesterdayStart, b.yesterdayStart);
        set(weekStart, b.weekStart);
        set(weekEnd, b.weekEnd);
        set(monthStart, b.monthStart);
        set(monthEnd, b.monthEnd);
        set(lastMonthStart, b.lastMonthStart);
    }

    void set(Edge edge, const std::optional<QDateTime>& instant) {
        has[edge] = instant.has_value();
        // An absent boundary leaves `exact` alone because `has` already closes its ranges; one
        // that is present but invalid has no usable number, so it rules out the numeric path.
        if (instant && !instant->isValid())
            exact = false;
        at[edge] = instant && instant->isValid() ? instant->toMSecsSinceEpoch() : 0;
    }

    bool within(qint64 t, Edge start, Edge end) const {
        return has[start] && has[end] && at[start] <= t && t < at[end];
    }

    // The same answer as bucket() for a valid instant, given `exact`.
    LogbookBucket bucket(qint64 t) const {
        // Needs no look at `has`: these two boundaries are not optional.
        if (at[todayStart] <= t && t < at[todayEnd])
            return LogbookBucket::today;
        if (within(t, yesterdayStart, todayStart))
            return LogbookBucket::yesterday;
        if (within(t, weekStart, weekEnd))
            return LogbookBucket::thisWeek;
        if (within(t, monthStart, monthEnd))
            return LogbookBucket::thisMonth;
        if (within(t, lastMonthStart, monthStart))
            return LogbookBucket::lastMonth;
        return LogbookBucket::older;
    }
};

} // namespace

// For now on Wednesday 14 May 2025, dayOfWeek() is 3, so Monday is 1 - 3 = -2 days away, on 12
// May, and the week ends as 19 May begins. The month runs from 1 May to 1 June and last month
// starts on 1 April. A completion on 13 May is then yesterday, 12 May this week, 5 May this month,
// 20 April last month and 2 March older.
Boundaries::Boundaries(const QDateTime& now, const Calendar& calendar) {
    const QDate date = calendar.dateOf(now);
    const qint64 year = Calendar::yearOf(date);
    todayStart = startOf(calendar, date).value_or(now);
    // Counts 24 elapsed hours when the next day's start cannot be formed.
    todayEnd = startOf(calendar, date.addDays(1)).value_or(todayStart.addSecs(86400));
    yesterdayStart = startOf(calendar, date.addDays(-1));
    const QDate monday = date.addDays(1 - date.dayOfWeek());
    weekStart = startOf(calendar, monday);
    if (weekStart)
        weekEnd = startOf(calendar, monday.addDays(7));
    monthStart = calendar.startOfDay(year, date.month(), 1);
    if (monthStart) {
        // The month passed is 13 in December and 0 in January, with the year unchanged, so both
        // lines rely on startOfDay accepting months outside 1 to 12.
        monthEnd = calendar.startOfDay(year, date.month() + 1, 1);
        lastMonthStart = calendar.startOfDay(year, date.month() - 1, 1);
    }
}

// The order decides where ranges overlap. On Sunday 1 June 2025 the week began on 26 May, so a
// completion on 28 May is this week although it also lies in last month.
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
    return groups(std::vector<LogbookRow>(rows), now, calendar);
}

std::vector<LogbookGroup> groups(std::vector<LogbookRow>&& rows, const QDateTime& now,
                                 const Calendar& calendar) {
    // Sorted by the instant as a number: an invalid time, which sorts before every valid one, has none.
    struct DatedRow {
        size_t index;
        bool valid;
        qint64 msecs;
    };
    const Boundaries boundaries(now, calendar);
    const BoundaryMSecs msecs(boundaries);
    // Indexed by the bucket's enum value, so the values must stay below the size of
    // allLogbookBuckets.
    std::array<std::vector<DatedRow>, allLogbookBuckets.size()> buckets;
    for (size_t index = 0; index < rows.size(); ++index) {
        const std::optional<QDateTime>& completedAt = rows[index].completedAt();
        if (!completedAt)
            continue;
        const bool valid = completedAt->isValid();
        const qint64 t = valid ? completedAt->toMSecsSinceEpoch() : 0;
        const LogbookBucket kind = valid && msecs.exact ? msecs.bucket(t) : bucket(*completedAt, boundaries);
        buckets[size_t(kind)].push_back({index, valid, t});
    }
    std::vector<LogbookGroup> result;
    for (const LogbookBucket kind : allLogbookBuckets) {
        std::vector<DatedRow>& dated = buckets[size_t(kind)];
        if (dated.empty())
            continue;
        // The index settles ties, which gives input order even though std::sort is not stable.
        std::sort(dated.begin(), dated.end(), [](const DatedRow& a, const DatedRow& b) {
            if (a.valid != b.valid)
                return a.valid;
            if (a.msecs != b.msecs)
                return a.msecs > b.msecs;
            return a.index < b.index;
        });
        LogbookGroup group{kind, {}};
        group.rows.reserve(dated.size());
        // Each index was put into one bucket only, so no row is moved from twice.
        for (const DatedRow& row : dated)
            group.rows.push_back(std::move(rows[row.index]));
        result.push_back(std::move(group));
    }
    return result;
}

} // namespace vorlenk::LogbookGrouping
