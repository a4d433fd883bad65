/*
 * Expands a rule into its slots by walking periods (days, weeks, months or years, spaced by the
 * interval). explicitRule first writes out what dtstart implies, then PeriodPlan gives each
 * period's start and candidate days, and the loop in occurrences filters them by dtstart, window,
 * UNTIL, COUNT and exclusions. Days stay plain day numbers until a slot is added to the result.
 * The walk relies on candidates ascending, since it stops at the first one past a bound.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"

#include "VorlenkCore/Dates/FloorDivision.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace vorlenk {

namespace {

using Code = RecurrenceRuleError::Code;

// Day number of any proleptic date; periods may start past the year 9999 before the walk stops.
qint64 dayNumber(qint64 year, qint64 month, qint64 day) {
    // Set field by field because the checking constructor throws past year 9999.
    PlainDate date;
    date.y = year;
    date.m = month;
    date.d = day;
    return date.days();
}

// Months since year 0, the same scale as the monthly origin, so the two can be subtracted.
qint64 monthNumber(qint64 days) {
    const PlainDate date = PlainDate::civil(days);
    return date.y * 12 + date.m - 1;
}

// The one day an explicit monthly or yearly rule picks in a month. Days past the month's end fall
// on its last day instead of being skipped, so "the 31st" still happens in short months.
qint64 dayInMonth(const RecurrenceRuleSpec& rule, qint64 year, qint64 month) {
    const qint64 length = PlainDate::daysInMonth(year, month);
    const qint64 first = dayNumber(year, month, 1);
    const qint64 last = first + length - 1;
    // Picks the first or last Monday-to-Friday day and does not read BYDAY; a position other than
    // 1 means the last. June 2024 starts on a Saturday and ends on a Sunday, giving the 3rd and
    // the 28th.
    if (rule.bySetPos) {
        if (*rule.bySetPos == 1) {
            const qint64 weekday = PlainDate::weekday(first);
            return weekday == 5 ? first + 2 : weekday == 6 ? first + 1 : first;
        }
        const qint64 weekday = PlainDate::weekday(last);
        return weekday == 5 ? last - 1 : weekday == 6 ? last - 2 : last;
    }
    if (!rule.byDay.empty()) {
        // Only the first entry is used, and a missing ordinal means the first such weekday. Second
        // Tuesday of June 2024: the 1st is a Saturday (5), so the offset is (1 - 5 + 7) mod 7 = 3,
        // giving the 4th, and one more week gives the 11th.
        const qint64 n = rule.byDay.front().n.value_or(1);
        const qint64 wanted = index(rule.byDay.front().day);
        if (n <= 0) {
            return last - floorMod(PlainDate::weekday(last) - wanted + 7, 7);
        }
        return first + floorMod(wanted - PlainDate::weekday(first) + 7, 7) + 7 * (n - 1);
    }
    const qint64 day = rule.byMonthDay.value_or(-1);
    return (day == -1 || day > length) ? last : first + day - 1;
}

// One frequency as periods k = 0, 1, ...; period 0 holds dtstart.
class PeriodPlan {
public:
    PeriodPlan(const RecurrenceRuleSpec& rule, const PlainDate& dtstart)
        : m_rule(rule), m_interval(rule.interval), m_dtstart(dtstart.days()) {
        switch (rule.freq) {
        case RecurrenceFreq::daily:
            m_origin = m_dtstart;
            break;
        case RecurrenceFreq::weekly:
            m_origin = m_dtstart - dtstart.weekday();
            break;
        case RecurrenceFreq::monthly:
            m_origin = dtstart.y * 12 + dtstart.m - 1;
            break;
        case RecurrenceFreq::yearly:
            m_origin = dtstart.y;
            break;
        }
    }

    qint64 start(qint64 k) const {
        switch (m_rule.freq) {
        case RecurrenceFreq::daily:
            return m_origin + m_interval * k;
        case RecurrenceFreq::weekly:
            return m_origin + 7 * m_interval * k;
        case RecurrenceFreq::monthly: {
            const qint64 month = m_origin + m_interval * k;
            return dayNumber(floorDiv(month, 12), floorMod(month, 12) + 1, 1);
        }
        case RecurrenceFreq::yearly:
            return dayNumber(m_origin + m_interval * k, 1, 1);
        }
        return 0;
    }

    // Ascending; only called for periods that start on or before the last day.
    void candidates(qint64 k, std::vector<qint64>& days) const {
        days.clear();
        switch (m_rule.freq) {
        case RecurrenceFreq::daily:
            days.push_back(start(k));
            return;
        case RecurrenceFreq::weekly:
            // The caller stops at the first day past a bound, so BYDAY has to be in week order
            // here.
            for (const RecurrenceByDay& entry : m_rule.byDay) {
                days.push_back(start(k) + index(entry.day));
            }
            return;
        case RecurrenceFreq::monthly: {
            const qint64 month = m_origin + m_interval * k;
            days.push_back(dayInMonth(m_rule, floorDiv(month, 12), floorMod(month, 12) + 1));
            return;
        }
        case RecurrenceFreq::yearly:
            days.push_back(dayInMonth(m_rule, m_origin + m_interval * k, *m_rule.byMonth));
            return;
        }
    }

    // Rounds down to the period holding the day or the last one before it, never below 0. Every 3
    // months from January 2024, a day in June is 5 months on, and 5 / 3 gives period 1, April; the
    // walk then skips days before its lower bound.
    qint64 firstPeriod(qint64 day) const {
        qint64 period = 0;
        switch (m_rule.freq) {
        case RecurrenceFreq::daily:
            period = floorDiv(day - m_origin, m_interval);
            break;
        case RecurrenceFreq::weekly: {
            const qint64 monday = day - PlainDate::weekday(day);
            period = floorDiv(floorDiv(monday - m_origin, 7), m_interval);
            break;
        }
        case RecurrenceFreq::monthly:
            period = floorDiv(monthNumber(day) - m_origin, m_interval);
            break;
        case RecurrenceFreq::yearly:
            period = floorDiv(PlainDate::civil(day).y - m_origin, m_interval);
            break;
        }
        return std::max<qint64>(0, period);
    }

private:
    // Held by reference, so the rule has to outlive the plan.
    const RecurrenceRuleSpec& m_rule;
    qint64 m_interval;
    qint64 m_dtstart;
    // Its unit follows the frequency: a day number for daily, the Monday's day number for weekly,
    // months since year 0 for monthly, the year for yearly.
    qint64 m_origin = 0;
};

} // namespace

// Parts already present are kept, so passing the result in again fills nothing more.
RecurrenceRuleSpec RecurrenceExpand::explicitRule(const RecurrenceRuleSpec& spec, const PlainDate& dtstart) {
    RecurrenceRuleSpec rule = spec.validated();
    switch (rule.freq) {
    case RecurrenceFreq::daily:
        break;
    case RecurrenceFreq::weekly:
        if (rule.byDay.empty()) {
            rule.byDay.push_back({std::nullopt, *recurrenceWeekdayFromIndex(dtstart.weekday())});
        }
        break;
    case RecurrenceFreq::monthly:
        if (rule.byDay.empty() && !rule.byMonthDay) {
            rule.byMonthDay = dtstart.d;
        }
        break;
    case RecurrenceFreq::yearly:
        if (!rule.byMonth) {
            rule.byMonth = dtstart.m;
        }
        // A yearly rule from 2024-02-29 gets month 2 and day 29, which dayInMonth turns into 28
        // February in common years.
        if (rule.byDay.empty() && !rule.byMonthDay) {
            rule.byMonthDay = dtstart.d;
        }
        break;
    }
    return rule;
}

std::vector<PlainDate> RecurrenceExpand::occurrences(const RecurrenceRuleSpec& spec, const PlainDate& dtstart,
                                                     const RecurrenceOccurrenceOptions& options) {
    const RecurrenceRuleSpec rule = explicitRule(spec, dtstart);
    if (options.limit && *options.limit < 0) {
        throw RecurrenceRuleError(Code::invalidArgument,
                                  QStringLiteral("limit must be a non-negative integer"));
    }
    std::vector<PlainDate> found;
    // Comes before the unbounded test, so a limit of 0 gives an empty list even for an open-ended
    // rule.
    if (options.limit && *options.limit == 0) {
        return found;
    }

    const qint64 first = dtstart.days();
    qint64 lower = first;
    if (options.from) {
        lower = std::max(lower, options.from->days());
    }
    if (options.after) {
        lower = std::max(lower, options.after->days() + 1);
    }
    // The last day of the window and of the rule, past every day when there is none. Plain numbers: GCC's
    // Release build took the two optional days for possibly unset where they were read.
    constexpr qint64 unbounded = std::numeric_limits<qint64>::max();
    const qint64 to = options.to ? options.to->days() : unbounded;
    const qint64 until = rule.until ? rule.until->days() : unbounded;
    std::unordered_set<qint64> excluded;
    for (const PlainDate& day : options.exdates) {
        excluded.insert(day.days());
    }
    if (!options.to && !options.limit && !rule.until && !rule.count) {
        throw RecurrenceRuleError(Code::unbounded,
                                  QStringLiteral("an open-ended rule needs a `to` bound or a `limit`"));
    }

    const PeriodPlan plan(rule, dtstart);
    // With COUNT every period from dtstart is walked: found before the window still use up the count.
    qint64 period = (!rule.count && lower > first) ? plan.firstPeriod(lower) : 0;
    qint64 counted = 0;
    qint64 visited = 0;
    std::vector<qint64> candidates;
    for (;; ++period) {
        if (visited >= scanCap) {
            throw RecurrenceRuleError(Code::iterationLimit,
                                      QStringLiteral("expansion scanned too many periods"));
        }
        const qint64 start = plan.start(period);
        // Without a `to` bound, the last supported day still ends the walk.
        if (start > to || start > PlainDate::maxDays) {
            return found;
        }
        plan.candidates(period, candidates);
        for (const qint64 day : candidates) {
            // Period 0 can hold days before dtstart: a weekly Monday and Wednesday rule starting
            // on a Wednesday skips that week's Monday without counting it.
            if (day < first) {
                continue;
            }
            if (day > PlainDate::maxDays || day > until || (rule.count && counted == *rule.count) ||
                day > to) {
                return found;
            }
            // Counted before the exclusion test: daily with COUNT 3 from 1 June and 2 June
            // excluded returns 1 and 3 June.
            ++counted;
            if (day < lower || excluded.contains(day)) {
                continue;
            }
            found.push_back(PlainDate::civil(day));
            // The limit counts returned slots, unlike COUNT.
            if (options.limit && qint64(found.size()) == *options.limit) {
                return found;
            }
        }
        // Ends here rather than visiting another period just to find the count used up.
        if (rule.count && counted >= *rule.count) {
            return found;
        }
        ++visited;
    }
}

} // namespace vorlenk
