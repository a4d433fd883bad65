#include "VorlenkCore/Watch/Model/WatchRepeatMode.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

using Mode = WatchRepeatMode;
using Pattern = WatchRepeatMode::Pattern;

RecurrenceRule afterCompletion(std::optional<qint64> days) {
    RecurrenceRule rule;
    rule.repeatMode = RecurrenceRule::RepeatMode::onCompletion;
    rule.completionIntervalDays = days;
    return rule;
}

RecurrenceRule schedule(std::optional<QString> text, std::optional<DayDate> dtstart = std::nullopt) {
    RecurrenceRule rule;
    rule.rruleString = std::move(text);
    rule.dtstart = dtstart;
    return rule;
}

Mode scheduled(Pattern pattern, qint64 interval = 1) {
    return {Mode::Schedule{std::move(pattern), interval}};
}

Mode custom(const char* text) {
    return {Mode::Custom{QString::fromUtf8(text)}};
}

} // namespace

TEST(WatchRepeatModeTest, CompletionIntervalsCountInMonthsBeforeWeeks) {
    const std::vector<std::pair<std::optional<qint64>, Mode::AfterCompletion>> cases = {
        {std::nullopt, {1, Mode::Unit::days}}, {0, {1, Mode::Unit::days}},
        {-3, {1, Mode::Unit::days}},           {1, {1, Mode::Unit::days}},
        {14, {2, Mode::Unit::weeks}},          {28, {4, Mode::Unit::weeks}},
        {30, {1, Mode::Unit::months}},         {45, {45, Mode::Unit::days}},
        {60, {2, Mode::Unit::months}},         {210, {7, Mode::Unit::months}},
    };
    for (const auto& [days, expected] : cases)
        EXPECT_EQ(Mode::of(afterCompletion(days)), Mode{expected}) << days.value_or(-99);
}

TEST(WatchRepeatModeTest, SchedulesReduceToFivePatternsOrTheirText) {
    const DayDate sunday{2025, 3, 30};
    const DayDate thirtyFirst{2025, 1, 31};
    const std::vector<std::tuple<RecurrenceRule, Mode>> cases = {
        {schedule("FREQ=DAILY"), scheduled(Pattern::of(Pattern::Kind::daily))},
        {schedule("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE"),
         scheduled(Pattern::weekly({Weekday::monday, Weekday::wednesday}), 2)},
        {schedule("FREQ=WEEKLY;BYDAY=WE,MO"),
         scheduled(Pattern::weekly({Weekday::wednesday, Weekday::monday}))},
        {schedule("FREQ=WEEKLY", sunday), scheduled(Pattern::weekly({Weekday::sunday}))},
        {schedule("FREQ=WEEKLY"), scheduled(Pattern::weekly({}))},
        {schedule("FREQ=WEEKLY", DayDate{2025, 2, 30}), scheduled(Pattern::weekly({}))},
        {schedule("FREQ=MONTHLY;BYDAY=2TU"), scheduled(Pattern::monthlyOnWeekday(2, Weekday::tuesday))},
        {schedule("FREQ=MONTHLY;BYDAY=-1FR"), scheduled(Pattern::monthlyOnWeekday(-1, Weekday::friday))},
        {schedule("FREQ=MONTHLY;BYDAY=5FR"), custom("FREQ=MONTHLY;BYDAY=5FR")},
        {schedule("FREQ=MONTHLY;BYDAY=MO,TU"), custom("FREQ=MONTHLY;BYDAY=MO,TU")},
        {schedule("FREQ=MONTHLY;BYMONTHDAY=15;INTERVAL=3"), scheduled(Pattern::monthlyOnDay(15), 3)},
        {schedule("FREQ=MONTHLY", thirtyFirst), scheduled(Pattern::monthlyOnDay(31))},
        {schedule("FREQ=MONTHLY"), scheduled(Pattern::monthlyOnDay(1))},
        {schedule("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1"),
         custom("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1")},
        {schedule("FREQ=YEARLY;BYMONTH=3"), scheduled(Pattern::of(Pattern::Kind::yearly))},
        {schedule("FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=5"), scheduled(Pattern::of(Pattern::Kind::yearly))},
        {schedule("FREQ=DAILY;BYMONTHDAY=3"), custom("FREQ=DAILY;BYMONTHDAY=3")},
        {schedule("nonsense"), custom("nonsense")},
        {schedule(std::nullopt), custom("")},
    };
    for (const auto& [rule, expected] : cases)
        EXPECT_EQ(Mode::of(rule), expected) << rule.rruleString.value_or("<none>").toStdString();
}

TEST(WatchRepeatModeTest, UnitsReadOnlyTheirExactTexts) {
    for (const Mode::Unit unit : allWatchRepeatUnits)
        EXPECT_EQ(watchRepeatUnitFromRaw(toRaw(unit)), unit);
    for (const char* text : {"Days", "day", "week", "", "MONTHS"})
        EXPECT_FALSE(watchRepeatUnitFromRaw(QString::fromUtf8(text)).has_value()) << text;
    EXPECT_EQ(lengthInDays(Mode::Unit::days), 1);
    EXPECT_EQ(lengthInDays(Mode::Unit::weeks), 7);
    EXPECT_EQ(lengthInDays(Mode::Unit::months), 30);
}
