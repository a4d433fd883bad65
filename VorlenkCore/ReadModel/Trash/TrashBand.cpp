/*
 * Sorts trash times into overlapping bands, for one record, a filtered list or a set of counts.
 * The band starts are worked out once per call from now and the calendar, and each time is then
 * compared with them. A missing trash time is replaced by now before the comparison.
 */
#include "VorlenkCore/ReadModel/Trash/TrashBand.h"

#include "Platform/Util/RawTable.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

// The starts of now's day, Monday week and month in the calendar's zone; a start that cannot be formed
// falls back to the start of the day.
struct BandStarts {
    QDateTime day;
    QDateTime week;
    QDateTime month;

    BandStarts(const QDateTime& now, const Calendar& calendar) {
        const QDate date = calendar.dateOf(now);
        const qint64 year = Calendar::yearOf(date);
        day = calendar.startOfDay(year, date.month(), date.day()).value_or(now);
        // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a Thursday steps back three days
        // and a Monday none.
        const QDate monday = date.addDays(1 - date.dayOfWeek());
        week = monday.isValid()
                   ? calendar.startOfDay(Calendar::yearOf(monday), monday.month(), monday.day()).value_or(day)
                   : day;
        month = calendar.startOfDay(year, date.month(), 1).value_or(day);
    }

    bool contains(TrashBand band, const QDateTime& time, const QDateTime& now) const {
        switch (band) {
        case TrashBand::lastHour:
            // A time exactly 3,600,000 ms old is already out, while one later than now gives a
            // negative difference and is in.
            return now.toMSecsSinceEpoch() - time.toMSecsSinceEpoch() < 3600 * 1000;
        case TrashBand::today:
            return time >= day;
        case TrashBand::thisWeek:
            return time >= week;
        case TrashBand::thisMonth:
            return time >= month;
        case TrashBand::older:
            // The week can begin in the previous month: on Wednesday the 2nd, a time from Monday
            // is both in thisWeek and in older.
            return time < month;
        case TrashBand::all:
            return true;
        }
        return false;
    }
};

} // namespace

namespace {

constexpr RawTable<TrashBand, 6> trashBandTexts{{
    {TrashBand::lastHour, u"last_hour"},
    {TrashBand::today, u"today"},
    {TrashBand::thisWeek, u"this_week"},
    {TrashBand::thisMonth, u"this_month"},
    {TrashBand::older, u"older"},
    {TrashBand::all, u"all"},
}};

} // namespace

QString toRaw(TrashBand band) {
    return rawOf(trashBandTexts, band);
}

std::optional<TrashBand> trashBandFromRaw(QStringView raw) {
    return fromRawOf(trashBandTexts, raw);
}

size_t qHash(TrashBand band, size_t seed) {
    // Without the leading :: the look-up would stop at this namespace's qHash, which takes no int.
    return ::qHash(int(band), seed);
}

namespace TrashBands {

bool contains(TrashBand band, const std::optional<QDateTime>& trashedAt, const QDateTime& now,
              const Calendar& calendar) {
    // Answered before any calendar work, as the band does not depend on time.
    if (band == TrashBand::all)
        return true;
    return BandStarts(now, calendar).contains(band, trashedAt.value_or(now), now);
}

std::vector<TrashRow> filter(const std::vector<TrashRow>& rows, TrashBand band, const QDateTime& now,
                             const Calendar& calendar) {
    if (band == TrashBand::all)
        return rows;
    const BandStarts starts(now, calendar);
    std::vector<TrashRow> result;
    for (const TrashRow& row : rows) {
        if (starts.contains(band, row.trashedAt().value_or(now), now))
            result.push_back(row);
    }
    return result;
}

std::map<TrashBand, qint64> counts(const std::vector<std::optional<QDateTime>>& trashedAt,
                                   const QDateTime& now, const Calendar& calendar) {
    std::map<TrashBand, qint64> result;
    // Every band gets its zero first, so one that holds no time still has an entry.
    for (TrashBand band : allTrashBands)
        result[band] = 0;
    const BandStarts starts(now, calendar);
    for (const auto& time : trashedAt) {
        // No stop at the first match, since bands overlap: at noon on the 15th, a time ten minutes
        // old adds one to every band but older.
        for (TrashBand band : allTrashBands) {
            if (starts.contains(band, time.value_or(now), now))
                ++result[band];
        }
    }
    return result;
}

} // namespace TrashBands

} // namespace vorlenk
