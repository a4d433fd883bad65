#include "VorlenkCore/Watch/Model/WatchRepeatMode.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

namespace vorlenk {

namespace {

Weekday weekdayOf(RecurrenceWeekday day) {
    switch (day) {
    case RecurrenceWeekday::mo:
        return Weekday::monday;
    case RecurrenceWeekday::tu:
        return Weekday::tuesday;
    case RecurrenceWeekday::we:
        return Weekday::wednesday;
    case RecurrenceWeekday::th:
        return Weekday::thursday;
    case RecurrenceWeekday::fr:
        return Weekday::friday;
    case RecurrenceWeekday::sa:
        return Weekday::saturday;
    case RecurrenceWeekday::su:
        break;
    }
    return Weekday::sunday;
}

// The weekday of a real date, Monday first as the rule engine counts.
std::optional<Weekday> weekdayOf(const std::optional<DayDate>& day) {
    if (!day)
        return std::nullopt;
    const std::optional<PlainDate> date = PlainDate::fromDayDate(*day);
    if (!date)
        return std::nullopt;
    static constexpr std::array<Weekday, 7> mondayFirst{
        Weekday::monday, Weekday::tuesday,  Weekday::wednesday, Weekday::thursday,
        Weekday::friday, Weekday::saturday, Weekday::sunday};
    return mondayFirst[size_t(date->weekday())];
}

using Pattern = WatchRepeatMode::Pattern;

std::optional<Pattern> patternOf(const RecurrenceRuleSpec& spec, const std::optional<DayDate>& dtstart) {
    if (spec.bySetPos)
        return std::nullopt;
    switch (spec.freq) {
    case RecurrenceFreq::daily:
        if (spec.byDay.empty() && !spec.byMonthDay && !spec.byMonth)
            return Pattern::of(Pattern::Kind::daily);
        return std::nullopt;
    case RecurrenceFreq::weekly: {
        if (spec.byMonthDay || spec.byMonth)
            return std::nullopt;
        Pattern pattern = Pattern::weekly({});
        for (const RecurrenceByDay& entry : spec.byDay) {
            if (entry.n)
                return std::nullopt;
            pattern.weekdays.insert(weekdayOf(entry.day));
        }
        if (spec.byDay.empty()) {
            if (const auto weekday = weekdayOf(dtstart))
                pattern.weekdays.insert(*weekday);
        }
        return pattern;
    }
    case RecurrenceFreq::monthly: {
        if (spec.byMonth)
            return std::nullopt;
        if (spec.byMonthDay) {
            if (!spec.byDay.empty() || *spec.byMonthDay < 1)
                return std::nullopt;
            return Pattern::monthlyOnDay(*spec.byMonthDay);
        }
        if (spec.byDay.empty())
            return Pattern::monthlyOnDay(dtstart ? dtstart->day : 1);
        const RecurrenceByDay& entry = spec.byDay.front();
        if (spec.byDay.size() != 1 || !entry.n || !(*entry.n == -1 || (*entry.n >= 1 && *entry.n <= 4)))
            return std::nullopt;
        return Pattern::monthlyOnWeekday(*entry.n, weekdayOf(entry.day));
    }
    case RecurrenceFreq::yearly:
        if (spec.byDay.empty())
            return Pattern::of(Pattern::Kind::yearly);
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

WatchRepeatMode WatchRepeatMode::of(const RecurrenceRule& rule) {
    if (rule.repeatMode == RecurrenceRule::RepeatMode::onCompletion) {
        const qint64 n = rule.completionIntervalDays.value_or(0);
        if (n <= 0)
            return {AfterCompletion{1, Unit::days}};
        if (n % 30 == 0)
            return {AfterCompletion{n / 30, Unit::months}};
        if (n % 7 == 0)
            return {AfterCompletion{n / 7, Unit::weeks}};
        return {AfterCompletion{n, Unit::days}};
    }
    const QString text = rule.rruleString.value_or(QString());
    try {
        const RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(text);
        if (const auto pattern = patternOf(spec, rule.dtstart))
            return {Schedule{*pattern, spec.interval}};
    } catch (const RecurrenceRuleError&) {
        // A rule the parser refuses is shown as its text.
    }
    return {Custom{text}};
}

namespace {

constexpr RawTable<WatchRepeatMode::Unit, 3> unitTexts{{
    {WatchRepeatMode::Unit::days, u"days"},
    {WatchRepeatMode::Unit::weeks, u"weeks"},
    {WatchRepeatMode::Unit::months, u"months"},
}};

} // namespace

QString toRaw(WatchRepeatMode::Unit unit) {
    return rawOf(unitTexts, unit);
}

std::optional<WatchRepeatMode::Unit> watchRepeatUnitFromRaw(QStringView raw) {
    return fromRawOf(unitTexts, raw);
}

qint64 lengthInDays(WatchRepeatMode::Unit unit) {
    switch (unit) {
    case WatchRepeatMode::Unit::days:
        return 1;
    case WatchRepeatMode::Unit::weeks:
        return 7;
    case WatchRepeatMode::Unit::months:
        break;
    }
    return 30;
}

} // namespace vorlenk
