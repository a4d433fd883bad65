/*
 * Plans which slots of a series become rows and how its written-through day moves, without storing
 * anything. Each pass resumes on the day after the written-through day, expands the rule up to
 * today plus the lead, and returns a written-through day for the next pass to start from. The
 * slots themselves come from RecurrenceExpand; this code picks the windows and filters what comes
 * back.
 */
#include "VorlenkCore/Recurrence/Rules/Materialise.h"

#include "VorlenkCore/Recurrence/Rules/RecurrenceDates.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <algorithm>
#include <unordered_set>

namespace vorlenk {

namespace {

using Code = RecurrenceRuleError::Code;

std::unordered_set<qint64> dayNumbers(const std::vector<PlainDate>& days) {
    std::unordered_set<qint64> numbers;
    numbers.reserve(days.size());
    for (const PlainDate& day : days)
        numbers.insert(day.days());
    return numbers;
}

} // namespace

MaterialiseResult Materialise::slotsToMaterialise(const MaterialiseInput& input) {
    if (input.cap < 1)
        throw RecurrenceRuleError(Code::invalidArgument, QStringLiteral("cap must be a positive integer"));
    const RecurrenceRuleSpec rule = input.rule.validated();
    const qint64 lead = RecurrenceDates::leadDays(input.anchor, input.offset);
    // With today 2024-06-10 and a lead of 3, slots up to 2024-06-13 are due.
    const PlainDate horizon = input.localToday.addingDays(lead);
    const PlainDate from =
        input.materialisedThrough ? input.materialisedThrough->addingDays(1) : input.dtstart;
    // A shorter lead or an earlier today can pull the horizon behind the covered day; keeping the
    // later one stops covered days from being planned again.
    const PlainDate through =
        input.materialisedThrough ? std::max(horizon, *input.materialisedThrough) : horizon;
    if (horizon < from)
        return {{}, {}, through};

    RecurrenceOccurrenceOptions window;
    window.from = from;
    window.to = horizon;
    // Exclusions are not passed in the window because they are filtered below, together with slots
    // that already have rows.
    const std::vector<PlainDate> due = RecurrenceExpand::occurrences(rule, input.dtstart, window);

    const std::unordered_set<qint64> excluded = dayNumbers(input.exdates);
    const std::unordered_set<qint64> existing = dayNumbers(input.existingSlots);
    std::vector<PlainDate> candidates;
    for (const PlainDate& slot : due) {
        if (!excluded.contains(slot.days()) && !existing.contains(slot.days()))
            candidates.push_back(slot);
    }
    // Candidates ascend, so the excess is cut from the front: 20 candidates with a cap of 14 give
    // 6 exception days and 14 planned slots.
    const auto excess = std::max<qint64>(0, qint64(candidates.size()) - input.cap);
    MaterialiseResult result;
    result.newExdates.assign(candidates.begin(), candidates.begin() + excess);
    result.plannedSlots.assign(candidates.begin() + excess, candidates.end());
    result.materialisedThrough = through;
    return result;
}

std::optional<PlainDate> Materialise::nextProjectedSlot(const RecurrenceRuleSpec& rule,
                                                        const PlainDate& dtstart,
                                                        const std::vector<PlainDate>& exdates,
                                                        const std::optional<PlainDate>& latestRealSlot) {
    RecurrenceOccurrenceOptions options;
    options.after = latestRealSlot;
    options.limit = 1;
    options.exdates = exdates;
    const std::vector<PlainDate> next = RecurrenceExpand::occurrences(rule, dtstart, options);
    if (next.empty())
        return std::nullopt;
    return next.front();
}

PlainDate Materialise::initialMaterialisedThrough(const std::optional<PlainDate>& filledSlot,
                                                  const PlainDate& next, const PlainDate& localToday) {
    // With next 2024-06-20 and today 2024-06-10 this gives 2024-06-19; with next 2024-06-01 it
    // gives 2024-06-09, so slots before today are not caught up.
    PlainDate through = std::max(next.addingDays(-1), localToday.addingDays(-1));
    if (filledSlot)
        through = std::max(through, *filledSlot);
    return through;
}

std::optional<RebasedSeries> Materialise::rebase(const RecurrenceRuleSpec& rule, const PlainDate& dtstart,
                                                 const std::vector<PlainDate>& exdates,
                                                 const PlainDate& next) {
    // Must use the old dtstart: a monthly rule from 31 January gets month day 31 here, so
    // restarting it on 29 February keeps it on month ends instead of drifting to the 29th.
    RecurrenceRuleSpec explicitRule = RecurrenceExpand::explicitRule(rule, dtstart);
    if (next < dtstart)
        throw RecurrenceRuleError(Code::invalidArgument, QStringLiteral("cannot rebase before dtstart"));

    // No exdates are passed, so an excluded slot is still accepted as the new start.
    RecurrenceOccurrenceOptions onOrAfter;
    onOrAfter.from = next;
    onOrAfter.limit = 1;
    const std::vector<PlainDate> first = RecurrenceExpand::occurrences(explicitRule, dtstart, onOrAfter);
    if (first.empty())
        return std::nullopt;
    if (first.front() != next)
        throw RecurrenceRuleError(Code::invalidArgument,
                                  next.description() + QStringLiteral(" is not a slot of the series"));

    if (explicitRule.count && next != dtstart) {
        // Excluded slots used up the count too, so they are counted here.
        RecurrenceOccurrenceOptions before;
        before.to = next.addingDays(-1);
        const auto used = qint64(RecurrenceExpand::occurrences(explicitRule, dtstart, before).size());
        // COUNT 10 restarted at the fourth slot leaves 7, because 3 slots lie before it.
        explicitRule.count = *explicitRule.count - used;
    }
    std::vector<PlainDate> kept;
    std::copy_if(exdates.begin(), exdates.end(), std::back_inserter(kept),
                 [&](const PlainDate& day) { return day >= next; });
    return RebasedSeries{explicitRule, next, kept};
}

} // namespace vorlenk
