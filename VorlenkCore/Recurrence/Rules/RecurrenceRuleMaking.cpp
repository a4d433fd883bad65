#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleMaking.h"

#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <algorithm>

namespace vorlenk {

namespace {

// A stored end day such as 30 February ends the series on the last day of that month, as monthly
// days past a month's end do; dropping it would let a series that should end repeat forever.
bool isClampableDay(const DayDate& day) {
    return day.year >= PlainDate::minYear && day.year <= PlainDate::maxYear && day.month >= 1 &&
           day.month <= 12 && day.day >= 1;
}

PlainDate clampedDay(const DayDate& day) {
    return PlainDate(day.year, day.month, std::min(day.day, PlainDate::daysInMonth(day.year, day.month)));
}

} // namespace

RecurrenceRule makeRecurrenceRule(const RecurrenceRuleSpec& spec, RecurrenceRule::RepeatMode mode,
                                  const PlainDate& dtstart, RecurrenceRule::DateAnchor anchor,
                                  std::optional<qint64> offsetDays, const std::vector<PlainDate>& exdates,
                                  std::optional<QDateTime> stoppedAt,
                                  std::optional<PlainDate> materialisedThrough,
                                  std::map<QString, AnyJSON> extras) {
    RecurrenceRuleSpec reduced = spec;
    if (reduced.count) {
        reduced.until.reset();
    }
    if (mode == RecurrenceRule::RepeatMode::onCompletion) {
        reduced.byDay.clear();
        reduced.byMonthDay.reset();
        reduced.byMonth.reset();
        reduced.bySetPos.reset();
    }
    const RecurrenceRuleSpec valid = reduced.validated();
    if (offsetDays && *offsetDays < 0) {
        throw RecurrenceRuleError(RecurrenceRuleError::Code::invalidArgument,
                                  QStringLiteral("the date offset must be a non-negative integer or null"));
    }
    std::vector<DayDate> excluded;
    excluded.reserve(exdates.size());
    for (const PlainDate& day : exdates) {
        excluded.push_back(day.dayDate());
    }
    return RecurrenceRule(mode, valid.canonical(), std::nullopt, anchor, offsetDays, dtstart.dayDate(),
                          dayDate(valid.until), valid.count, std::nullopt, std::move(excluded),
                          std::move(stoppedAt), dayDate(materialisedThrough), std::move(extras));
}

RecurrenceRuleSpec effectiveSpec(const RecurrenceRule& rule) {
    QString text;
    if (rule.rruleString) {
        text = *rule.rruleString;
    } else if (rule.completionIntervalDays) {
        text = QStringLiteral("FREQ=DAILY;INTERVAL=%1").arg(*rule.completionIntervalDays);
    } else {
        throw RecurrenceRuleError(RecurrenceRuleError::Code::malformed,
                                  QStringLiteral("the rule has no RRULE"));
    }
    RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(text);
    if (rule.count) {
        spec.count = rule.count;
        spec.until.reset();
    } else if (rule.until) {
        // A stored end day that is no day at all (month 13, year 0) still overrides the text's bound,
        // leaving the rule unbounded rather than half-trusting a corrupt row.
        spec.count.reset();
        spec.until.reset();
        if (isClampableDay(*rule.until)) {
            spec.until = clampedDay(*rule.until);
        }
    }
    return spec;
}

} // namespace vorlenk
