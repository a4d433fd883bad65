/*
 * Lays out the entries around one occurrence: completed ones before it, then open, projected and
 * skipped ones after it. make sorts the live occurrences by date, picks from both sides of the
 * current one and fills up with ghosts from RecurrenceProjection. Skipped days come last, because
 * their upper bound is the date of the last entry gathered so far. The combined following entries
 * are then sorted by date once more.
 */
#include "VorlenkCore/Recurrence/Projection/SeriesStrip.h"

#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Recurrence/Projection/OccurrenceSlot.h"
#include "VorlenkCore/Recurrence/Projection/RecurrenceProjection.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleMaking.h"

#include <QHashFunctions>
#include <algorithm>
#include <numeric>
#include <ranges>

namespace vorlenk {

namespace {

// Stands in for a missing date and sorts such occurrences after the dated ones.
constexpr DayDate undated{9999, 12, 31};

// Points into the series' occurrences, so that vector must stay alive and unchanged while these
// are in use. The date is kept to avoid working it out on each comparison.
struct Dated {
    const TaskItem* task;
    DayDate date;
};

SeriesStrip::Entry entryFor(SeriesStrip::Kind kind, const TaskItem& task, const RecurrenceRule& rule,
                            const DayDate& date) {
    return {std::move(kind), SeriesStrip::slot(task, rule), date};
}

} // namespace

// Passing through a calendar date and back turns an impossible day such as February 30 into none.
std::optional<DayDate> SeriesStrip::slot(const TaskItem& occurrence, const RecurrenceRule& rule) {
    return dayDate(MutationWriter::occurrenceSlot(occurrence, rule));
}

DayDate SeriesStrip::date(const TaskItem& occurrence, const RecurrenceRule& rule) {
    if (const std::optional<DayDate> day = slot(occurrence, rule))
        return *day;
    return occurrence.dueDate.value_or(occurrence.startDate.value_or(undated));
}

std::optional<SeriesStrip> SeriesStrip::make(const ProjectableSeries& series, const TaskItem& current,
                                             const DayDate& today) {
    const TaskItem& templateTask = series.templateTask;
    if (!templateTask.rare->recurrence)
        return std::nullopt;
    const RecurrenceRule& rule = *templateTask.rare->recurrence;
    if (rule.repeatMode != RecurrenceRule::RepeatMode::schedule || rule.stoppedAt || templateTask.isTrashed ||
        current.rare->templateId != templateTask.id || current.isTrashed)
        return std::nullopt;

    // The occurrence on display counts as written even when the series read missed it, so that no
    // projected or skipped entry lands on its slot or before it.
    const bool currentListed = std::ranges::any_of(
        series.occurrences, [&](const TaskItem& occurrence) { return occurrence.id == current.id; });
    ProjectableSeries withCurrent;
    // The series is copied only when the current occurrence has to be added; otherwise `known`
    // refers to the caller's series.
    if (!currentListed) {
        withCurrent = series;
        withCurrent.occurrences.push_back(current);
    }
    const ProjectableSeries& known = currentListed ? series : withCurrent;

    std::vector<Dated> live;
    for (const TaskItem& occurrence : series.occurrences) {
        if (!occurrence.isTrashed && occurrence.id != current.id)
            live.push_back({&occurrence, date(occurrence, rule)});
    }
    // Occurrences on the same date are ordered by id, so the strip does not depend on the order of
    // the rows read.
    std::ranges::sort(live, [](const Dated& a, const Dated& b) {
        if (a.date != b.date)
            return a.date < b.date;
        return a.task->id.rawValue < b.task->id.rawValue;
    });
    const DayDate currentDate = date(current, rule);

    std::vector<Entry> done;
    for (const Dated& one : live) {
        // With the current one on March 10, a completed March 9 goes to the left and an open March
        // 10 to the right. An open March 9 and a completed March 10 appear on neither side.
        if (one.date < currentDate && one.task->isCompleted)
            done.push_back(entryFor(Kind::done(one.task->id), *one.task, rule, one.date));
    }
    // Drops from the front, so the completed occurrences nearest the current one remain: of March
    // 1, 2, 3 and 4, the last three stay.
    if (qint64(done.size()) > doneCount)
        done.erase(done.begin(), done.end() - doneCount);

    std::vector<Entry> following;
    for (const Dated& one : live) {
        if (qint64(following.size()) >= upcomingCount)
            break;
        if (one.date >= currentDate && !one.task->isCompleted)
            following.push_back(entryFor(Kind::open(one.task->id), *one.task, rule, one.date));
    }
    // Two open entries leave three to project, though a rule that ends soon may give fewer. Ghosts
    // start past the latest slot in `known`, so none repeats an occurrence.
    if (const qint64 missing = upcomingCount - qint64(following.size()); missing > 0) {
        for (const SeriesGhost& ghost : RecurrenceProjection::strip(known, today, missing))
            following.push_back({Kind::projected(), ghost.slot, ghost.slot});
    }

    // With nothing following there is no bound, and skippedEntries then returns nothing.
    const std::optional<DayDate> bound =
        following.empty() ? std::nullopt : std::optional(following.back().date);
    std::ranges::move(skippedEntries(rule, known, today, bound), std::back_inserter(following));
    // Sorted by date through their places, in a stable order: sorting the entries themselves, GCC's Release
    // build took the kinds it moved in the sort's rotations for possibly unset.
    std::vector<size_t> places(following.size());
    std::iota(places.begin(), places.end(), size_t(0));
    // Entries sharing a date keep the order they were appended in: open, projected, skipped.
    std::ranges::stable_sort(places, {}, [&](size_t place) { return following[place].date; });
    std::vector<Entry> byDate;
    byDate.reserve(following.size());
    for (const size_t place : places)
        byDate.push_back(std::move(following[place]));
    following = std::move(byDate);

    SeriesStrip strip;
    strip.templateId = templateTask.id;
    strip.entries = std::move(done);
    strip.entries.push_back({Kind::current(current.id), slot(current, rule), currentDate});
    std::ranges::move(following, std::back_inserter(strip.entries));
    return strip;
}

std::vector<SeriesStrip::Entry> SeriesStrip::skippedEntries(const RecurrenceRule& rule,
                                                            const ProjectableSeries& series,
                                                            const DayDate& today,
                                                            const std::optional<DayDate>& before) {
    const std::optional<PlainDate> dtstart = rule.plainDtstart();
    if (!before || !dtstart)
        return {};
    try {
        const RecurrenceRuleSpec spec = effectiveSpec(rule);

        const std::optional<DayDate> latest = dayDate(MutationWriter::latestSlot(series.occurrences, rule));
        std::vector<DayDate> candidates;
        for (const DayDate& day : rule.exdates) {
            // With today March 1, the latest occurrence on March 10 and the bound on March 20, an
            // exception on March 15 qualifies, while those on March 10 and March 20 do not.
            if (day >= today && day < *before && (!latest || day > *latest))
                candidates.push_back(day);
        }
        // minmax needs at least one candidate.
        if (candidates.empty())
            return {};
        const auto [lowest, highest] = std::ranges::minmax(candidates);
        const std::optional<PlainDate> from = PlainDate::fromDayDate(lowest);
        const std::optional<PlainDate> to = PlainDate::fromDayDate(highest);
        if (!from || !to)
            return {};

        // The exception days are not handed to this expansion, because it would leave out the very
        // slots being looked for.
        RecurrenceOccurrenceOptions window;
        window.from = from;
        window.to = to;
        const std::vector<PlainDate> slotDays = RecurrenceExpand::occurrences(spec, *dtstart, window);

        std::vector<Entry> result;
        for (const DayDate& day : candidates) {
            const std::optional<PlainDate> plain = PlainDate::fromDayDate(day);
            // The binary search relies on the expansion returning its days in ascending order.
            if (plain && std::ranges::binary_search(slotDays, *plain))
                result.push_back({Kind::skipped(), day, day});
        }
        return result;
    } catch (const RecurrenceRuleError&) {
        return {};
    }
}

// Mixes in the same two fields that equality compares, so equal strips hash alike.
size_t qHash(const SeriesStrip& strip, size_t seed) {
    seed = qHash(strip.templateId, seed);
    return qHashRange(strip.entries.begin(), strip.entries.end(), seed);
}

} // namespace vorlenk
