/*
 * Places calendar events on days, then in date buckets, and works out how much of a section to
 * show. The first step, rows, tests each event against each day, labels how it shows there and
 * sorts the day. Its map goes on to buckets, which relies on the days coming in ascending order to
 * keep the earliest occurrence. The remaining two functions work on their arguments alone, and no
 * state is kept between calls.
 */
#include "VorlenkCore/Lists/Agenda/AgendaMerge.h"

#include "VorlenkCore/Lists/Forecast/DateGrouping.h"

#include <QSet>
#include <algorithm>

namespace vorlenk {

namespace {

// Expects an event that fallsOn has accepted for this day. An event from Monday 22:00 to Wednesday
// 00:00 gives Starts on Monday and Continues on Tuesday, because its end equals Tuesday's dayEnd
// and is not before it.
AgendaRow::Timing timingOn(const CalendarEvent& event, const QDateTime& dayStart, const QDateTime& dayEnd) {
    if (event.isAllDay) {
        return AgendaRow::AllDay{};
    }
    if (event.start >= dayStart) {
        return AgendaRow::Starts{event.start};
    }
    if (event.end < dayEnd) {
        return AgendaRow::Until{event.end};
    }
    return AgendaRow::Continues{};
}

bool fallsOn(const CalendarEvent& event, const QDateTime& dayStart, const QDateTime& dayEnd) {
    // An event without length, or ending before it starts, counts on its start day alone. The
    // overlap test below would lose one at exactly midnight, as its end is not after dayStart.
    if (event.end <= event.start) {
        return dayStart <= event.start && event.start < dayEnd;
    }
    // Both comparisons are strict, so an event ending at 00:00 does not show on the day that
    // begins then.
    return event.start < dayEnd && event.end > dayStart;
}

// Titles and ids in Unicode scalar order after canonical composition; UTF-8 bytes sort that way.
QByteArray scalarKey(const QString& text) {
    return text.normalized(QString::NormalizationForm_C).toUtf8();
}

struct SortKey {
    bool timed = false;
    QDateTime instant;
    QByteArray title;
    QByteArray id;

    bool operator<(const SortKey& other) const {
        if (timed != other.timed) {
            return !timed;
        }
        if (instant != other.instant) {
            return instant < other.instant;
        }
        if (title != other.title) {
            return title < other.title;
        }
        return id < other.id;
    }
};

// Untimed rows all carry dayStart, which leaves title and id to order them. An Until row is timed
// but keeps dayStart as its instant, so it precedes whatever starts later that day; its end time
// plays no part.
SortKey sortKey(const AgendaRow& row, const QDateTime& dayStart) {
    SortKey key{false, dayStart, scalarKey(row.event.title), scalarKey(row.event.id)};
    if (const auto* starts = std::get_if<AgendaRow::Starts>(&row.timing)) {
        key.timed = true;
        key.instant = starts->at;
    } else if (std::holds_alternative<AgendaRow::Until>(row.timing)) {
        key.timed = true;
    }
    return key;
}

} // namespace

std::map<DayDate, std::vector<AgendaRow>> AgendaMerge::rows(const std::vector<CalendarEvent>& events,
                                                            const std::vector<DayDate>& days,
                                                            const Calendar& calendar) {
    std::map<DayDate, std::vector<AgendaRow>> agenda;
    for (const DayDate& day : days) {
        const QDateTime dayStart = day.date(calendar);
        const QDateTime dayEnd = day.addingDays(1).date(calendar);
        std::vector<std::pair<SortKey, AgendaRow>> keyed;
        for (const CalendarEvent& event : events) {
            if (!fallsOn(event, dayStart, dayEnd)) {
                continue;
            }
            AgendaRow row{event, day, timingOn(event, dayStart, dayEnd)};
            // The key is built once per row, so the sort does not normalise titles again at each
            // comparison.
            keyed.emplace_back(sortKey(row, dayStart), std::move(row));
        }
        // This check has to come before agenda[day], which would create an entry for an empty day.
        if (keyed.empty()) {
            continue;
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
        std::vector<AgendaRow>& list = agenda[day];
        list.reserve(keyed.size());
        for (auto& entry : keyed) {
            list.push_back(std::move(entry.second));
        }
    }
    return agenda;
}

QHash<DateBucket, std::vector<AgendaRow>>
AgendaMerge::buckets(const std::map<DayDate, std::vector<AgendaRow>>& agenda, const DayRange& range,
                     const DayDate& today, const Calendar& calendar) {
    QHash<DateBucket, std::vector<AgendaRow>> result;
    // Maps a series to the id of its first placed occurrence. Later occurrences have another id
    // and are skipped, but the same occurrence may pass again on its following days and so reach a
    // further bucket.
    QHash<QString, QString> seriesPlaced;
    QHash<DateBucket, QSet<QString>> placed;
    for (const auto& [day, rows] : agenda) {
        if (!range.contains(day) || day < today) {
            continue;
        }
        const DateBucket bucket = DateGrouping::bucket(day, today, calendar);
        for (const AgendaRow& row : rows) {
            if (row.event.isRecurring) {
                const auto found = seriesPlaced.constFind(row.event.eventIdentifier);
                if (found != seriesPlaced.cend() && *found != row.event.id) {
                    continue;
                }
                seriesPlaced.insert(row.event.eventIdentifier, row.event.id);
            }
            QSet<QString>& ids = placed[bucket];
            // A three-day event within one bucket is added on its first day and dropped on the
            // other two; if it crosses into the next bucket, it is added once there too.
            if (ids.contains(row.event.id)) {
                continue;
            }
            ids.insert(row.event.id);
            result[bucket].push_back(row);
        }
    }
    return result;
}

AgendaMerge::Capped AgendaMerge::capped(const std::vector<AgendaRow>& rows, qsizetype limit) {
    const auto count = qsizetype(rows.size());
    // With a limit of 5, six rows are all shown, while seven give five rows and a count of 2; the
    // count is therefore never 1.
    if (count <= limit + 1) {
        return Capped{rows, 0};
    }
    return Capped{std::vector<AgendaRow>(rows.begin(), rows.begin() + limit), count - limit};
}

qsizetype AgendaMerge::insertionIndex(const DateBucket& bucket,
                                      const std::vector<std::optional<DateBucket>>& sections,
                                      const DayDate& today) {
    const DayDate target = DateGrouping::firstDay(bucket, today);
    for (size_t i = 0; i < sections.size(); ++i) {
        // Sections that are not date buckets are passed over, and one with the same first day does
        // not stop the search. With first days none, 3 and 8, a target of 3 gives index 2.
        if (sections[i] && DateGrouping::firstDay(*sections[i], today) > target) {
            return qsizetype(i);
        }
    }
    return qsizetype(sections.size());
}

} // namespace vorlenk
