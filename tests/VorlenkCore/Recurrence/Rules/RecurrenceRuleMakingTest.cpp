/*
 * Checks both directions between a parsed rule and its stored form. makeRecurrenceRule reduces a
 * spec to canonical text and copies its count and end day into fields of their own; effectiveSpec
 * reads a stored rule back and lets those fields override the text. The tests cover each direction
 * with its errors, then a full trip through JSON. The helpers make and stored build the two kinds
 * of input.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleMaking.h"

#include "RecurrenceExpectations.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

using Code = RecurrenceRuleError::Code;
using Mode = RecurrenceRule::RepeatMode;
using Anchor = RecurrenceRule::DateAnchor;

RecurrenceRuleSpec spec(const char* text) {
    return RecurrenceRuleSpec::parse(QString::fromLatin1(text));
}

// Fixes the arguments that the reduction tests do not vary: the start day, the due date anchor,
// and no exclusions, stop time or extras.
RecurrenceRule make(const RecurrenceRuleSpec& spec, Mode mode = Mode::schedule,
                    std::optional<qint64> offsetDays = std::nullopt) {
    return makeRecurrenceRule(spec, mode, PlainDate(2024, 1, 3), Anchor::dueDate, offsetDays, {},
                              std::nullopt, std::nullopt, {});
}

// Fills the fields directly instead of going through makeRecurrenceRule, so the text and the
// stored bounds can contradict each other and the end day can be one that does not exist.
RecurrenceRule stored(std::optional<QString> text, std::optional<qint64> count = std::nullopt,
                      std::optional<DayDate> until = std::nullopt) {
    RecurrenceRule rule;
    rule.rruleString = std::move(text);
    rule.count = count;
    rule.until = until;
    return rule;
}

} // namespace

TEST(RecurrenceRuleMakingTest, MakeWritesTheCanonicalStoredRule) {
    const QDateTime stoppedAt = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    const std::map<QString, AnyJSON> extras{{QStringLiteral("x-later"), AnyJSON(AnyJSON::Object{{"a", 1}})}};
    // The input is untidy on purpose: a prefix, lower case, parts and weekdays out of order, and
    // exclusions unsorted with 4 March twice. The result has MO before WE, UNTIL last and two
    // exclusions in ascending order.
    const RecurrenceRule rule =
        makeRecurrenceRule(spec("rrule:freq=weekly;byday=we,mo;interval=2;until=20241231"), Mode::schedule,
                           PlainDate(2024, 1, 3), Anchor::startDate, 2,
                           {PlainDate(2024, 3, 4), PlainDate(2024, 1, 8), PlainDate(2024, 3, 4)}, stoppedAt,
                           PlainDate(2024, 2, 1), extras);
    // The end day is expected twice, in the text and in its own field. The two have to agree,
    // because effectiveSpec prefers the field.
    const RecurrenceRule expected(
        Mode::schedule, QStringLiteral("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20241231"), std::nullopt,
        Anchor::startDate, 2, DayDate{2024, 1, 3}, DayDate{2024, 12, 31}, std::nullopt, std::nullopt,
        {DayDate{2024, 1, 8}, DayDate{2024, 3, 4}}, stoppedAt, DayDate{2024, 2, 1}, extras);
    EXPECT_EQ(rule, expected);
}

TEST(RecurrenceRuleMakingTest, MakeReducesAndChecksTheRule) {
    struct Case {
        RecurrenceRuleSpec spec;
        Mode mode;
        const char* text;
        std::optional<qint64> count;
        std::optional<DayDate> until;
    };
    RecurrenceRuleSpec bothBounds = spec("FREQ=DAILY;COUNT=4");
    // Set after parsing so that the spec carries both bounds. COUNT wins, and the end day
    // disappears from the text and from the field.
    bothBounds.until = PlainDate(2024, 5, 1);
    // In onCompletion mode the BY parts are dropped and only frequency, interval and bound remain:
    // FREQ=YEARLY;BYMONTH=2;BYDAY=-1FR;COUNT=3 becomes FREQ=YEARLY;COUNT=3. Schedule mode keeps
    // them and only puts them in canonical order.
    const std::vector<Case> cases = {
        {bothBounds, Mode::schedule, "FREQ=DAILY;COUNT=4", 4, std::nullopt},
        {spec("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE"), Mode::onCompletion, "FREQ=WEEKLY;INTERVAL=2",
         std::nullopt, std::nullopt},
        {spec("FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1;UNTIL=20250101"), Mode::onCompletion,
         "FREQ=MONTHLY;UNTIL=20250101", std::nullopt, DayDate{2025, 1, 1}},
        {spec("FREQ=YEARLY;BYMONTH=2;BYDAY=-1FR;COUNT=3"), Mode::onCompletion, "FREQ=YEARLY;COUNT=3", 3,
         std::nullopt},
        {spec("FREQ=YEARLY;BYMONTH=2;BYDAY=-1FR"), Mode::schedule, "FREQ=YEARLY;BYDAY=-1FR;BYMONTH=2",
         std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const RecurrenceRule rule = make(c.spec, c.mode);
        EXPECT_EQ(rule.repeatMode, c.mode);
        EXPECT_EQ(rule.rruleString, QString::fromLatin1(c.text));
        EXPECT_EQ(rule.count, c.count);
        EXPECT_EQ(rule.until, c.until);
        EXPECT_EQ(rule.isFixed(), c.mode == Mode::schedule);
    }

    // An offset of zero is kept as zero and not turned into null; refusal starts at -1.
    EXPECT_EQ(make(spec("FREQ=DAILY"), Mode::schedule, 0).dateOffsetDays, 0);
    expectRuleError([] { make(spec("FREQ=DAILY"), Mode::schedule, -1); }, Code::invalidArgument,
                    QStringLiteral("the date offset must be a non-negative integer or null"));
    RecurrenceRuleSpec zeroInterval;
    zeroInterval.interval = 0;
    // Interval and offset are both bad, and the interval error is expected, so the rule is checked
    // before the offset.
    expectRuleError([&] { make(zeroInterval, Mode::schedule, -1); }, Code::invalidValue,
                    QStringLiteral("INTERVAL must be an integer 1..999"));
}

TEST(RecurrenceRuleMakingTest, EffectiveSpecTakesTheStoredBounds) {
    struct Case {
        const char* name;
        RecurrenceRule rule;
        const char* expected;
    };
    // A rule with no text at all, only a number of days between completions, reads as a daily rule
    // with that interval.
    RecurrenceRule intervalOnly;
    intervalOnly.repeatMode = Mode::onCompletion;
    intervalOnly.completionIntervalDays = 3;
    RecurrenceRule textWinsOverInterval = stored(QStringLiteral("FREQ=WEEKLY"));
    textWinsOverInterval.completionIntervalDays = 3;
    // A stored bound replaces both bounds of the text, not just its own kind: a stored count of 5
    // removes the text's UNTIL. A day past the month's end is cut back, so 2023-02-29 becomes 28
    // February, while a month, day or year out of range leaves the series without an end.
    const std::vector<Case> cases = {
        {"text alone", stored(QStringLiteral("FREQ=DAILY;COUNT=2")), "FREQ=DAILY;COUNT=2"},
        {"stored count over text until", stored(QStringLiteral("FREQ=DAILY;UNTIL=20240110"), 5),
         "FREQ=DAILY;COUNT=5"},
        {"stored until over text count",
         stored(QStringLiteral("FREQ=DAILY;COUNT=9"), {}, DayDate{2024, 3, 1}), "FREQ=DAILY;UNTIL=20240301"},
        // A stored end day past the month's end still ends the series, on the month's last day.
        {"stored until past the month's end",
         stored(QStringLiteral("FREQ=DAILY;COUNT=9"), {}, DayDate{2023, 2, 29}), "FREQ=DAILY;UNTIL=20230228"},
        {"stored until of 31 April", stored(QStringLiteral("FREQ=DAILY"), {}, DayDate{2024, 4, 31}),
         "FREQ=DAILY;UNTIL=20240430"},
        // A stored end day that is no day at all drops both bounds, the text's included.
        {"stored until in year 0 drops the text's count",
         stored(QStringLiteral("FREQ=DAILY;COUNT=9"), {}, DayDate{0, 1, 1}), "FREQ=DAILY"},
        {"stored until in month 13 drops the text's until",
         stored(QStringLiteral("FREQ=DAILY;UNTIL=20240105"), {}, DayDate{2024, 13, 1}), "FREQ=DAILY"},
        {"stored until in month 0", stored(QStringLiteral("FREQ=WEEKLY;COUNT=4"), {}, DayDate{2024, 0, 10}),
         "FREQ=WEEKLY"},
        {"stored until on day 0", stored(QStringLiteral("FREQ=DAILY;COUNT=3"), {}, DayDate{2024, 5, 0}),
         "FREQ=DAILY"},
        {"stored until past year 9999",
         stored(QStringLiteral("FREQ=DAILY;COUNT=3"), {}, DayDate{10000, 1, 1}), "FREQ=DAILY"},
        {"completion interval", intervalOnly, "FREQ=DAILY;INTERVAL=3"},
        {"text over completion interval", textWinsOverInterval, "FREQ=WEEKLY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(effectiveSpec(c.rule), spec(c.expected));
    }

    // With neither text nor completion interval there is nothing to build a rule from, which is an
    // error and not a default.
    expectRuleError([] { effectiveSpec(RecurrenceRule()); }, Code::malformed,
                    QStringLiteral("the rule has no RRULE"));
    // Stored text is parsed on reading, so a frequency outside the supported set shows up here as
    // the parser's own error.
    expectRuleError([] { effectiveSpec(stored(QStringLiteral("FREQ=HOURLY"))); }, Code::unsupportedFreq,
                    QStringLiteral("unsupported FREQ: HOURLY"));
}

// Keys a newer client or server adds ride along through make and the stored JSON form.
TEST(RecurrenceRuleMakingTest, MadeRulesSurviveTheStoredForm) {
    // Covers nested arrays with mixed types and a key whose value is null, which has to come back
    // as a key with null and not vanish.
    const std::map<QString, AnyJSON> extras{
        {QStringLiteral("x-nested"), AnyJSON(AnyJSON::Object{{"list", AnyJSON::Array{1, "two", true}}})},
        {QStringLiteral("x-null"), AnyJSON()}};
    const RecurrenceRule rule = makeRecurrenceRule(
        spec("FREQ=MONTHLY;BYDAY=-1FR;COUNT=12"), Mode::schedule, PlainDate(2024, 1, 26), Anchor::dueDate, 1,
        {PlainDate(2024, 3, 29)}, std::nullopt, PlainDate(2024, 2, 23), extras);
    const RecurrenceRule decoded = RecurrenceRule::fromJson(rule.toJson());
    EXPECT_EQ(decoded, rule);
    EXPECT_EQ(decoded.extras, extras);
    // The count is in both the text and its field after the trip, and reading them together must
    // give back the rule that went in.
    EXPECT_EQ(effectiveSpec(decoded), spec("FREQ=MONTHLY;BYDAY=-1FR;COUNT=12"));
}
