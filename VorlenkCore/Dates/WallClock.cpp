#include "VorlenkCore/Dates/WallClock.h"

#include <algorithm>
#include <vector>

namespace vorlenk {

std::optional<QDateTime> WallClock::at(const DayDate& day, qint64 minutesAfterMidnight,
                                       const Calendar& calendar) {
    const std::optional<QDate> date = Calendar::date(day.year, day.month, day.day);
    if (!date || minutesAfterMidnight < 0 || minutesAfterMidnight >= 24 * 60)
        return std::nullopt;
    // The reading as if the zone were UTC; every offset the zone uses around that day is tried on it.
    const QDateTime naive(*date, QTime(int(minutesAfterMidnight / 60), int(minutesAfterMidnight % 60)),
                          QTimeZone::utc());
    if (!naive.isValid())
        return std::nullopt;
    const QTimeZone& zone = calendar.timeZone;
    const qint64 seconds = naive.toSecsSinceEpoch();
    const int before = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(seconds - 86400, QTimeZone::utc()));
    const int after = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(seconds + 86400, QTimeZone::utc()));
    std::vector<qint64> readings;
    for (const int offset : {before, after}) {
        const qint64 instant = seconds - offset;
        if (zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(instant, QTimeZone::utc())) == offset)
            readings.push_back(instant);
    }
    // In a gap no offset reads back; the offset from before the change carries the time past the gap.
    const qint64 instant =
        readings.empty() ? seconds - before : *std::min_element(readings.begin(), readings.end());
    return QDateTime::fromSecsSinceEpoch(instant, QTimeZone::utc());
}

} // namespace vorlenk
