/*
 * Rewrites a repeat rule so that it fits a new anchor day, and restarts a whole schedule there.
 * shiftSchedule first makes the rule explicit against the old start, counts the slots already used
 * up, then calls reanchor with onSlot set and validates the outcome. Both functions work on copies
 * and leave their arguments untouched.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceShift.h"

#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceOccurrenceOptions.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceWeekday.h"

namespace vorlenk::RecurrenceShift {

RecurrenceRuleSpec reanchor(const RecurrenceRuleSpec& rule, const PlainDate& newSlot, bool onSlot) {
    RecurrenceRuleSpec result = rule;
    const qint64 d = newSlot.d;
    const qint64 length = PlainDate::daysInMonth(newSlot.y, newSlot.m);
    const RecurrenceWeekday weekday = *recurrenceWeekdayFromIndex(newSlot.weekday());
    // Days 1 to 7 give 1, day 8 gives 2, day 29 gives 5.
    const qint64 week = (d + 6) / 7;

    if (rule.freq == RecurrenceFreq::daily)
        return result;
    if (rule.freq == RecurrenceFreq::weekly) {
        // With several weekdays there is no single one to replace, so the list stays as it is.
        if (rule.byDay.size() == 1)
            result.byDay = {RecurrenceByDay{std::nullopt, weekday}};
        return result;
    }
    if (rule.freq == RecurrenceFreq::yearly)
        result.byMonth = newSlot.m;
    if (rule.byMonthDay) {
        // A last-day rule survives unless the anchor must be a slot and is not the month's last
        // day.
        if (!(*rule.byMonthDay == -1 && (!onSlot || d == length)))
            result.byMonthDay = d;
    } else if (rule.byDay.size() == 1 && rule.byDay.front().n) {
        const qint64 n = *rule.byDay.front().n;
        qint64 ordinal;
        if (n == -1)
            ordinal = onSlot && d + 7 <= length ? week : -1;
        else
            ordinal = d >= 29 ? -1 : week;
        result.byDay = {RecurrenceByDay{ordinal, weekday}};
    }
    if (onSlot) {
        RecurrenceRuleSpec probe = result;
        // COUNT and UNTIL are removed so that the probe tests the day pattern alone.
        probe.count.reset();
        probe.until.reset();
        RecurrenceOccurrenceOptions options;
        options.from = newSlot;
        options.to = newSlot;
        if (RecurrenceExpand::occurrences(probe, newSlot, options).size() != 1) {
            result.byDay.clear();
            result.byMonthDay = d;
            result.bySetPos.reset();
        }
    }
    return result;
}

RecurrenceShiftInput shiftSchedule(const RecurrenceShiftInput& input, const PlainDate& oldSlot,
                                   const PlainDate& newSlot) {
    const RecurrenceRuleSpec explicitRule = RecurrenceExpand::explicitRule(input.rule, input.dtstart);
    qint64 before = 0;
    if (input.dtstart < oldSlot) {
        RecurrenceOccurrenceOptions options;
        options.to = oldSlot.addingDays(-1);
        // The exclusions are not passed in, so excluded slots use up COUNT too.
        before = qint64(RecurrenceExpand::occurrences(explicitRule, input.dtstart, options).size());
    }
    RecurrenceRuleSpec shifted = reanchor(explicitRule, newSlot, true);
    if (explicitRule.count)
        shifted.count = std::max<qint64>(1, *explicitRule.count - before);
    RecurrenceShiftInput result{shifted.validated(), newSlot, {}};
    for (const PlainDate& day : input.exdates) {
        if (day >= newSlot)
            result.exdates.push_back(day);
    }
    return result;
}

} // namespace vorlenk::RecurrenceShift
