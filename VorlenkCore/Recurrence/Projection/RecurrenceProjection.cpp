/*
 * Expands the rules of schedule-mode series into ghosts for slots past the last written one. The
 * entry points turn their days into calendar dates and choose the window and limit. upcoming and
 * forecast go through ghosts, which walks many series, filters and sorts, while strip calls
 * seriesGhosts directly. No state is kept between calls, and a rule error is caught per series or
 * per slot, so one failing series does not stop the rest.
 */
#include "VorlenkCore/Recurrence/Projection/RecurrenceProjection.h"

#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Recurrence/Projection/OccurrenceSlot.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceDates.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleMaking.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Day steps that leave the years 1 to 9999 give nothing instead of an error.
std::optional<PlainDate> shifted(const PlainDate& day, qint64 days) {
    try {
        return day.addingDays(days);
    } catch (const RecurrenceRuleError&) {
        return std::nullopt;
    }
}

// The template id settles ties, so two series with the same show day and slot come out in the same
// order whatever order they were passed in.
bool ghostPrecedes(const SeriesGhost& a, const SeriesGhost& b) {
    if (a.show != b.show)
        return a.show < b.show;
    if (a.slot != b.slot)
        return a.slot < b.slot;
    return a.templateId.rawValue < b.templateId.rawValue;
}

} // namespace

std::vector<SeriesGhost> RecurrenceProjection::upcoming(const std::vector<ProjectableSeries>& series,
                                                        const DayDate& today, qint64 horizonYears,
                                                        const Matches& matches) {
    const std::optional<PlainDate> start = PlainDate::fromDayDate(today);
    if (!start)
        return {};
    std::optional<PlainDate> through;
    try {
        through = start->addingMonths(horizonYears * 12);
    } catch (const RecurrenceRuleError&) {
        // A horizon that cannot be computed gives no ghosts at all; it is not shortened to the
        // last possible day.
        return {};
    }
    // Without a lower bound each series starts at its own first possible slot, and the limit of 1
    // stops it at the first ghost accepted.
    return ghosts(series, *start, std::nullopt, *through, 1, matches);
}

std::vector<SeriesGhost> RecurrenceProjection::forecast(const std::vector<ProjectableSeries>& series,
                                                        const DayDate& today, const DayRange& range,
                                                        const Matches& matches) {
    const std::optional<PlainDate> start = PlainDate::fromDayDate(today);
    const std::optional<PlainDate> from = PlainDate::fromDayDate(range.lower);
    const std::optional<PlainDate> through = PlainDate::fromDayDate(range.upper);
    if (!start || !from || !through)
        return {};
    // The range may begin before today, but seriesGhosts still starts after today, so past days of
    // the range stay empty.
    return ghosts(series, *start, from, *through, std::nullopt, matches);
}

std::vector<SeriesGhost> RecurrenceProjection::strip(const ProjectableSeries& series, const DayDate& today,
                                                     qint64 count) {
    const std::optional<PlainDate> start = PlainDate::fromDayDate(today);
    // Turning away counts of zero or less here also keeps the cast to size_t below from seeing a
    // negative number.
    if (!start || count <= 0)
        return {};
    std::vector<SeriesGhost> result = seriesGhosts(series, *start, std::nullopt, std::nullopt, count);
    if (qint64(result.size()) > count)
        result.resize(size_t(count));
    return result;
}

// Starts from a copy of the template, so whatever is not overwritten, such as the title, reaches
// the filter as the template has it. The completion, log, trash, parent and recurrence fields are
// reset because they describe the template and not the occurrence.
TaskItem RecurrenceProjection::probeTask(const SeriesGhost& ghost) {
    TaskItem task = ghost.templateTask;
    task.id = ID<TaskItem>(ghost.id());
    task.isTemplate = false;
    task.rare.set(&TaskRareFields::templateId, ghost.templateId);
    task.rare.set(&TaskRareFields::occurrenceDate, ghost.slot);
    task.startDate = ghost.start;
    task.dueDate = ghost.due;
    task.isCompleted = false;
    task.completedAt.reset();
    task.isLogged = false;
    task.isTrashed = false;
    task.parentId.reset();
    task.rare.set(&TaskRareFields::recurrence, std::nullopt);
    return task;
}

std::vector<SeriesGhost>
RecurrenceProjection::ghosts(const std::vector<ProjectableSeries>& series, const PlainDate& today,
                             const std::optional<PlainDate>& from, const PlainDate& through,
                             const std::optional<qint64>& perSeriesLimit, const Matches& matches) {
    std::vector<SeriesGhost> result;
    for (const ProjectableSeries& one : series) {
        const auto& rule = one.templateTask.rare->recurrence;
        const qint64 offset = rule ? rule->dateOffsetDays.value_or(0) : 0;
        // The expansion reaches by the offset past the window, since a ghost shows up to that far
        // from its slot; the window itself applies to the day each ghost shows.
        const std::optional<PlainDate> widenedFrom = from ? shifted(*from, -offset) : std::nullopt;
        // A lower bound that cannot be shifted becomes none, which is harmless since seriesGhosts
        // has its own earliest day. An upper bound that cannot be shifted skips the series,
        // because none would mean an open end.
        const std::optional<PlainDate> widenedThrough = shifted(through, offset);
        if (!widenedThrough)
            continue;
        qint64 accepted = 0;
        for (SeriesGhost& ghost : seriesGhosts(one, today, widenedFrom, widenedThrough, perSeriesCap)) {
            if (perSeriesLimit && accepted >= *perSeriesLimit)
                break;
            // With an offset of 2 and a window through March 31, slots through April 2 are
            // expanded. A slot of April 2 that shows on March 31 stays, while one that shows on
            // April 1 is dropped.
            if (ghost.show > through.dayDate() || (from && ghost.show < from->dayDate()))
                continue;
            // Rejected ghosts do not count towards perSeriesLimit, so upcoming moves on to the
            // next slot when the first fails the filter.
            if (matches && !matches(probeTask(ghost)))
                continue;
            result.push_back(std::move(ghost));
            ++accepted;
        }
    }
    // The result is grouped by series up to this point; the sort merges the groups by show day.
    std::ranges::stable_sort(result, ghostPrecedes);
    return result;
}

std::vector<SeriesGhost> RecurrenceProjection::seriesGhosts(const ProjectableSeries& series,
                                                            const PlainDate& today,
                                                            const std::optional<PlainDate>& from,
                                                            const std::optional<PlainDate>& through,
                                                            qint64 cap) {
    const TaskItem& templateTask = series.templateTask;
    const auto& rule = templateTask.rare->recurrence;
    // The rule is tested first because the later conditions read through it.
    if (!rule || rule->repeatMode != RecurrenceRule::RepeatMode::schedule || rule->stoppedAt ||
        templateTask.isTrashed || templateTask.ruleCreatePending)
        return {};
    const std::optional<PlainDate> dtstart = rule->plainDtstart();
    if (!dtstart)
        return {};
    const RecurrenceDateAnchor anchor = recurrenceDateAnchor(rule->dateAnchor);
    std::vector<PlainDate> slotDays;
    try {
        const RecurrenceRuleSpec spec = effectiveSpec(*rule);
        const qint64 lead = RecurrenceDates::leadDays(anchor, rule->dateOffsetDays);
        // A ghost can show up to `lead` days before its slot. With a lead of 2 and today March 10,
        // the earliest slot is March 13, which then shows no sooner than March 11.
        const std::optional<PlainDate> earliest = shifted(today, lead + 1);
        if (!earliest)
            return {};
        const std::optional<PlainDate> latest = MutationWriter::latestSlot(series.occurrences, *rule);
        RecurrenceOccurrenceOptions window;
        window.from = from && *from >= *earliest ? *from : *earliest;
        window.to = through;
        // The latest slot counts trashed and completed occurrences too, so a slot that was once
        // written is not projected again.
        window.after = latest;
        window.limit = cap;
        window.exdates = rule->plainExdates();
        slotDays = RecurrenceExpand::occurrences(spec, *dtstart, window);
    } catch (const RecurrenceRuleError&) {
        return {};
    }

    std::vector<SeriesGhost> result;
    for (const PlainDate& slot : slotDays) {
        RecurrenceOccurrenceDates dates;
        try {
            dates = RecurrenceDates::datesFor(slot, anchor, rule->dateOffsetDays);
        } catch (const RecurrenceRuleError&) {
            // Only the slot whose dates cannot be computed is dropped; the others still become
            // ghosts.
            continue;
        }
        SeriesGhost ghost;
        ghost.templateId = templateTask.id;
        ghost.slot = slot.dayDate();
        ghost.start = dayDate(dates.start);
        ghost.due = dayDate(dates.due);
        // Relies on datesFor setting at least one of the two dates, since the due date is read
        // unchecked when there is no start.
        ghost.show = ghost.start ? *ghost.start : *ghost.due;
        ghost.title = templateTask.title;
        ghost.templateTask = templateTask;
        result.push_back(std::move(ghost));
    }
    return result;
}

} // namespace vorlenk
