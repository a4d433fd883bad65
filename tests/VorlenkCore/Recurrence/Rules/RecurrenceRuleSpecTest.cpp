/*
 * Checks how recurrence rule text becomes a RecurrenceRuleSpec and how a spec becomes text again.
 * Two tables drive most of it: accepted texts with the one canonical text they must give, and
 * refused texts with the error code and message they must raise. Specs filled in by hand then show
 * that canonical() and validated() apply rules of their own, without parse() having run first. A
 * seeded random run closes the file by feeding parse() token soup and raw bytes, where a
 * RecurrenceRuleError is the one exception it accepts.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleSpec.h"

#include "RecurrenceExpectations.h"

#include <gtest/gtest.h>
#include <random>

using namespace vorlenk;

namespace {

using Code = RecurrenceRuleError::Code;

// One accepted input. Several rows may share a canonical text, since different spellings of a rule
// have to end up as the same string.
struct ValidCase {
    const char* text;
    const char* canonical;
};

// One refused input. Both the code and the full message are pinned, so rewording a message means
// changing its row here.
struct InvalidCase {
    const char* text;
    Code code;
    // Holds UTF-8, because a message may quote the offending input, as the "ÉMO" row does.
    const char* detail;
};

} // namespace

// Canonical text is a normal form, so equal rules can be compared as strings. Keys come out in
// upper case and in a fixed order, weekdays run from Monday without repeats, and whatever says
// nothing new is dropped. For example "FREQ=WEEKLY;WKST=MO;BYDAY=SU" loses WKST because Monday is
// the one supported week start, and INTERVAL=1 goes because it equals leaving INTERVAL out.
TEST(RecurrenceRuleSpecTest, ReadsTheSubsetAndWritesOneCanonicalText) {
    // The rows vary one liberty at a time: prefix, letter case and outer blanks, then interval,
    // weekday order, signs and leading zeros ("+2TU" and "02TU" both give "2TU"), and last the
    // date forms of UNTIL. A time after the UNTIL date is accepted but not kept, so
    // "20250101T090000" is written as "20250101". Empty parts from stray semicolons are skipped.
    const std::vector<ValidCase> cases = {
        {"RRULE: freq=weekly ; byday=mo,we ;", "FREQ=WEEKLY;BYDAY=MO,WE"},
        {"rrule:FREQ=DAILY", "FREQ=DAILY"},
        {"\n  FREQ=DAILY;INTERVAL=1  \t", "FREQ=DAILY"},
        {"FREQ=DAILY;INTERVAL=2", "FREQ=DAILY;INTERVAL=2"},
        {"FREQ=DAILY;INTERVAL=999", "FREQ=DAILY;INTERVAL=999"},
        {"FREQ=WEEKLY;BYDAY=WE,MO,MO", "FREQ=WEEKLY;BYDAY=MO,WE"},
        {"FREQ=MONTHLY;BYDAY=FR,MO,TU,WE,TH;BYSETPOS=-1", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1"},
        {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=+1", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1"},
        {"FREQ=MONTHLY;BYDAY=2TU", "FREQ=MONTHLY;BYDAY=2TU"},
        {"FREQ=MONTHLY;BYDAY=+2TU", "FREQ=MONTHLY;BYDAY=2TU"},
        {"FREQ=MONTHLY;BYDAY=02TU", "FREQ=MONTHLY;BYDAY=2TU"},
        {"FREQ=MONTHLY;BYDAY=-1FR", "FREQ=MONTHLY;BYDAY=-1FR"},
        {"FREQ=MONTHLY;BYMONTHDAY=-1", "FREQ=MONTHLY;BYMONTHDAY=-1"},
        {"FREQ=MONTHLY;BYMONTHDAY=31;COUNT=12", "FREQ=MONTHLY;BYMONTHDAY=31;COUNT=12"},
        {"FREQ=YEARLY;BYMONTH=2;BYDAY=-1FR", "FREQ=YEARLY;BYDAY=-1FR;BYMONTH=2"},
        {"FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=25", "FREQ=YEARLY;BYMONTHDAY=25;BYMONTH=12"},
        {"FREQ=YEARLY;BYDAY=4TH", "FREQ=YEARLY;BYDAY=4TH"},
        {"FREQ=DAILY;UNTIL=20250101", "FREQ=DAILY;UNTIL=20250101"},
        {"FREQ=DAILY;UNTIL=20250101T090000", "FREQ=DAILY;UNTIL=20250101"},
        {"FREQ=DAILY;UNTIL=20250101t090000z", "FREQ=DAILY;UNTIL=20250101"},
        {"FREQ=DAILY;UNTIL=2025-01-01", "FREQ=DAILY;UNTIL=20250101"},
        {"FREQ=DAILY;COUNT=+5", "FREQ=DAILY;COUNT=5"},
        {"FREQ=DAILY;COUNT=999", "FREQ=DAILY;COUNT=999"},
        {"FREQ=WEEKLY;WKST=MO;BYDAY=SU", "FREQ=WEEKLY;BYDAY=SU"},
        {"FREQ=DAILY;;;", "FREQ=DAILY"},
        {"UNTIL=20240101;FREQ=DAILY", "FREQ=DAILY;UNTIL=20240101"},
    };
    for (const ValidCase& c : cases) {
        // The rows share the same assertion lines, so the trace is what tells a reader which text
        // failed.
        SCOPED_TRACE(c.text);
        // An unexpected refusal here throws out of the test body, which fails the test and leaves
        // the later rows unrun.
        const RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(spec.canonical(), QString::fromUtf8(c.canonical));
        // Compares specs and not strings, so a field that got lost or changed on the way through
        // the canonical text would show.
        EXPECT_EQ(RecurrenceRuleSpec::parse(spec.canonical()), spec);
    }
}

// Looks at the fields themselves, which the round trips above cannot do: a value read into the
// wrong field and written back from it would still give the right text.
TEST(RecurrenceRuleSpecTest, ParsedFieldsMatchTheText) {
    const RecurrenceRuleSpec spec =
        RecurrenceRuleSpec::parse(u"FREQ=WEEKLY;INTERVAL=2;BYDAY=FR,MO;UNTIL=20240331");
    // Fields not named here keep their defaults, so the comparison also proves that parsing left
    // them alone. The text lists FR before MO while the expected list has Monday first, because
    // parsing already sorts. An empty ordinal marks a plain weekday.
    const RecurrenceRuleSpec expected{
        .freq = RecurrenceFreq::weekly,
        .interval = 2,
        .byDay = {{std::nullopt, RecurrenceWeekday::mo}, {std::nullopt, RecurrenceWeekday::fr}},
        .until = PlainDate(2024, 3, 31)};
    EXPECT_EQ(spec, expected);
    // Equal specs must hash equally or hashed containers would miss them. Nothing is asked about
    // the hashes of different specs.
    EXPECT_EQ(qHash(spec), qHash(expected));
}

// When a text has several faults, the row fixes which one is reported. "INTERVAL=abc;COUNT=0" has
// two bad values and no FREQ, and the answer is missingFreq, so the presence of FREQ is settled
// before the values are judged. Keep that order when adding checks, or existing rows change their
// code.
TEST(RecurrenceRuleSpecTest, RefusesWhatLiesOutsideTheSubset) {
    // Some rows sit right at a border. A 20-digit COUNT exceeds 64 bits signed, yet it must report
    // the range and not "must be an integer". "INTERVAL=2=3" is cut at the first equals sign, so
    // the value quoted is "2=3". "10MO" is well formed with a bad ordinal, while "123MO" is not an
    // entry at all. Blanks around a part are trimmed, but the one inside "MO, WE" belongs to the
    // entry. Quoted values appear in upper case, as in "ABC".
    const std::vector<InvalidCase> cases = {
        {"", Code::malformed, "empty rule"},
        {" \n\t ", Code::malformed, "empty rule"},
        {"RRULE:", Code::malformed, "empty rule"},
        {"rrule:  ", Code::malformed, "empty rule"},
        {"FREQ", Code::malformed, "expected KEY=VALUE, got \"FREQ\""},
        {"FREQ=", Code::malformed, "expected KEY=VALUE, got \"FREQ=\""},
        {"=DAILY", Code::malformed, "expected KEY=VALUE, got \"=DAILY\""},
        {"FREQ=DAILY; interval = ", Code::malformed, "expected KEY=VALUE, got \"interval =\""},
        {"INTERVAL=2", Code::missingFreq, "FREQ is required"},
        {"INTERVAL=abc;COUNT=0", Code::missingFreq, "FREQ is required"},
        {"FREQ=HOURLY", Code::unsupportedFreq, "unsupported FREQ: HOURLY"},
        {"FREQ=DAILY;FREQ=WEEKLY", Code::duplicatePart, "FREQ appears twice"},
        {"FREQ=DAILY;count=2;COUNT=3", Code::duplicatePart, "COUNT appears twice"},
        {"FREQ=DAILY;X-NAME=1", Code::unsupportedPart, "unsupported rule part: X-NAME"},
        {"FREQ=DAILY;BYHOUR=9", Code::unsupportedPart, "unsupported rule part: BYHOUR"},
        {"FREQ=DAILY;WKST=SU", Code::unsupportedPart, "only WKST=MO is supported"},
        {"FREQ=DAILY;INTERVAL=0", Code::invalidValue, "INTERVAL must be an integer 1..999"},
        {"FREQ=DAILY;INTERVAL=1000", Code::invalidValue, "INTERVAL must be an integer 1..999"},
        {"FREQ=DAILY;INTERVAL=-3", Code::invalidValue, "INTERVAL must be an integer 1..999"},
        {"FREQ=DAILY;INTERVAL=2,3", Code::invalidValue, "INTERVAL takes a single value"},
        {"FREQ=DAILY;INTERVAL=2=3", Code::invalidValue, "INTERVAL must be an integer, got \"2=3\""},
        {"FREQ=DAILY;COUNT=1000", Code::invalidValue, "COUNT must be an integer 1..999"},
        {"FREQ=DAILY;COUNT=0", Code::invalidValue, "COUNT must be an integer 1..999"},
        {"FREQ=DAILY;COUNT=abc", Code::invalidValue, "COUNT must be an integer, got \"ABC\""},
        {"FREQ=DAILY;COUNT=+", Code::invalidValue, "COUNT must be an integer, got \"+\""},
        {"FREQ=DAILY;COUNT=5.0", Code::invalidValue, "COUNT must be an integer, got \"5.0\""},
        {"FREQ=DAILY;COUNT=12345678901234567890", Code::invalidValue, "COUNT must be an integer 1..999"},
        {"FREQ=DAILY;COUNT=-12345678901234567890", Code::invalidValue, "COUNT must be an integer 1..999"},
        {"FREQ=DAILY;COUNT=5;UNTIL=20250101", Code::invalidCombination,
         "COUNT and UNTIL are mutually exclusive"},
        {"FREQ=MONTHLY;BYMONTHDAY=0", Code::invalidValue, "BYMONTHDAY must be 1..31 or -1"},
        {"FREQ=MONTHLY;BYMONTHDAY=32", Code::invalidValue, "BYMONTHDAY must be 1..31 or -1"},
        {"FREQ=MONTHLY;BYMONTHDAY=-2", Code::invalidValue, "BYMONTHDAY must be 1..31 or -1"},
        {"FREQ=YEARLY;BYMONTH=13", Code::invalidValue, "BYMONTH must be 1..12"},
        {"FREQ=MONTHLY;BYSETPOS=2;BYDAY=MO,TU,WE,TH,FR", Code::invalidValue, "BYSETPOS must be 1 or -1"},
        {"FREQ=MONTHLY;BYDAY=5FR", Code::invalidValue, "a BYDAY ordinal must be 1, 2, 3, 4 or -1"},
        {"FREQ=MONTHLY;BYDAY=0MO", Code::invalidValue, "a BYDAY ordinal must be 1, 2, 3, 4 or -1"},
        {"FREQ=MONTHLY;BYDAY=10MO", Code::invalidValue, "a BYDAY ordinal must be 1, 2, 3, 4 or -1"},
        {"FREQ=MONTHLY;BYDAY=-2MO", Code::invalidValue, "a BYDAY ordinal must be 1, 2, 3, 4 or -1"},
        {"FREQ=MONTHLY;BYDAY=123MO", Code::invalidValue, "invalid BYDAY entry: \"123MO\""},
        {"FREQ=MONTHLY;BYDAY=+MO", Code::invalidValue, "invalid BYDAY entry: \"+MO\""},
        {"FREQ=WEEKLY;BYDAY=TUE", Code::invalidValue, "invalid BYDAY entry: \"TUE\""},
        {"FREQ=WEEKLY;BYDAY=MO, WE", Code::invalidValue, "invalid BYDAY entry: \" WE\""},
        {"FREQ=WEEKLY;BYDAY=MO,,WE", Code::invalidValue, "invalid BYDAY entry: \"\""},
        {"FREQ=WEEKLY;BYDAY=M", Code::invalidValue, "invalid BYDAY entry: \"M\""},
        {"FREQ=WEEKLY;BYDAY=1.MO", Code::invalidValue, "invalid BYDAY entry: \"1.MO\""},
        {"FREQ=WEEKLY;BYDAY=ÉMO", Code::invalidValue, "invalid BYDAY entry: \"ÉMO\""},
        {"FREQ=MONTHLY;BYDAY=MO", Code::invalidCombination,
         "a monthly plain-weekday BYDAY needs BYSETPOS (1 or -1)"},
        {"FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=1", Code::invalidCombination,
         "BYSETPOS is only supported with BYDAY=MO,TU,WE,TH,FR"},
        {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR,SA;BYSETPOS=1", Code::invalidCombination,
         "BYSETPOS is only supported with BYDAY=MO,TU,WE,TH,FR"},
        {"FREQ=MONTHLY;BYDAY=2TU;BYSETPOS=1", Code::invalidCombination,
         "BYSETPOS cannot be combined with an ordinal BYDAY"},
        {"FREQ=MONTHLY;BYDAY=2TU,3TU", Code::invalidValue, "only one ordinal BYDAY entry is supported"},
        {"FREQ=MONTHLY;BYDAY=MO,2TU", Code::invalidValue, "only one ordinal BYDAY entry is supported"},
        {"FREQ=MONTHLY;BYDAY=2TU;BYMONTHDAY=3", Code::invalidCombination,
         "BYDAY and BYMONTHDAY are mutually exclusive"},
        {"FREQ=MONTHLY;BYSETPOS=1", Code::invalidCombination, "BYSETPOS needs BYDAY=MO,TU,WE,TH,FR"},
        {"FREQ=WEEKLY;BYDAY=1MO", Code::partNotAllowed, "a weekly BYDAY takes plain weekdays, not ordinals"},
        {"FREQ=DAILY;BYDAY=MO", Code::partNotAllowed, "BYDAY is not allowed with FREQ=DAILY"},
        {"FREQ=WEEKLY;BYMONTHDAY=3", Code::partNotAllowed, "BYMONTHDAY is not allowed with FREQ=WEEKLY"},
        {"FREQ=MONTHLY;BYMONTH=3", Code::partNotAllowed, "BYMONTH is not allowed with FREQ=MONTHLY"},
        {"FREQ=YEARLY;BYSETPOS=1;BYDAY=MO,TU,WE,TH,FR", Code::partNotAllowed,
         "BYSETPOS is not allowed with FREQ=YEARLY"},
        {"FREQ=YEARLY;BYDAY=MO", Code::invalidValue, "a yearly BYDAY needs an ordinal (e.g. 2TU, -1FR)"},
        {"FREQ=DAILY;UNTIL=20250230", Code::invalidValue, "UNTIL must be a date, got \"20250230\""},
        {"FREQ=DAILY;UNTIL=2025-01-01T09:00:00Z", Code::invalidValue,
         "UNTIL must be a date, got \"2025-01-01T09:00:00Z\""},
        {"FREQ=DAILY;UNTIL=20250101T0900", Code::invalidValue, "UNTIL must be a date, got \"20250101T0900\""},
        {"FREQ=DAILY;UNTIL=20250101X090000", Code::invalidValue,
         "UNTIL must be a date, got \"20250101X090000\""},
        {"FREQ=DAILY;UNTIL=00000101", Code::invalidValue, "UNTIL must be a date, got \"00000101\""},
        {"FREQ=DAILY;UNTIL=tomorrow", Code::invalidValue, "UNTIL must be a date, got \"TOMORROW\""},
    };
    for (const InvalidCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The parse is wrapped in a lambda so that it runs inside expectRuleError. Called directly
        // as an argument, it would throw before the helper was entered.
        expectRuleError([&] { RecurrenceRuleSpec::parse(QString::fromUtf8(c.text)); }, c.code,
                        QString::fromUtf8(c.detail));
    }
}

// Covers specs assembled field by field, which never went through parse() and may be unsorted,
// repeated or contradictory.
TEST(RecurrenceRuleSpecTest, ValidationNormalisesSpecsBuiltFromChoices) {
    using W = RecurrenceWeekday;
    RecurrenceRuleSpec spec{.freq = RecurrenceFreq::weekly,
                            .byDay = {{std::nullopt, W::fr}, {std::nullopt, W::mo}}};
    // A second Friday makes the list FR, MO, FR, so the next check needs both sorting and the
    // removal of repeats to arrive at MO,FR.
    spec.byDay.push_back({std::nullopt, W::fr});
    EXPECT_EQ(spec.canonical(), QStringLiteral("FREQ=WEEKLY;BYDAY=MO,FR"));

    // Same weekday: -1 first, then the plain entry, then 1 to 4; the list is refused later only for
    // holding more than one ordinal.
    const RecurrenceRuleSpec mixed{
        .freq = RecurrenceFreq::monthly,
        .byDay = {{3, W::tu}, {std::nullopt, W::tu}, {-1, W::tu}, {3, W::tu}, {1, W::mo}}};
    // Dropping the repeated third Tuesday still leaves three ordinals, -1TU, 3TU and 1MO, so the
    // spec is refused either way.
    expectRuleError([&] { mixed.validated(); }, Code::invalidValue,
                    QStringLiteral("only one ordinal BYDAY entry is supported"));

    // Leaves freq at its default. The point is that canonical() validates first and throws, so no
    // text holding both bounds can be written.
    const RecurrenceRuleSpec bothBounds{.count = 3, .until = PlainDate(2024, 1, 1)};
    expectRuleError([&] { bothBounds.canonical(); }, Code::invalidCombination,
                    QStringLiteral("COUNT and UNTIL are mutually exclusive"));
}

// Whatever the text, reading either refuses it with a rule error or yields a rule whose canonical
// text reads back to the same rule.
TEST(RecurrenceRuleSpecTest, GarbageNeverCrashesAndValidRulesRoundTrip) {
    // Mixes real keys, values and separators, so that some texts come close to valid rules, with
    // pieces that tend to upset text code: a number too long for 64 bits, a NUL, a lone surrogate
    // that has no valid UTF-8 form, and "%1", which QString::arg would take for a placeholder if
    // the text reached a message template.
    const std::vector<QString> tokens = {"FREQ",
                                         "=",
                                         ";",
                                         ",",
                                         "DAILY",
                                         "WEEKLY",
                                         "MONTHLY",
                                         "YEARLY",
                                         "INTERVAL",
                                         "BYDAY",
                                         "MO",
                                         "TU",
                                         "FR",
                                         "-1",
                                         "2",
                                         "+",
                                         "-",
                                         "0",
                                         "999",
                                         "1000",
                                         "BYMONTHDAY",
                                         "BYMONTH",
                                         "BYSETPOS",
                                         "COUNT",
                                         "UNTIL",
                                         "WKST",
                                         "20240229",
                                         "T090000",
                                         "Z",
                                         " ",
                                         "\n",
                                         "rrule:",
                                         "é",
                                         "\t",
                                         "31",
                                         "12",
                                         "99999999999999999999",
                                         "2024-02-29",
                                         "x",
                                         "\"",
                                         "%1",
                                         QString(QChar(0)),
                                         QString(QChar(0xd800))};
    // A fixed seed repeats the same texts on each run with the same standard library. The
    // distributions are not specified bit for bit, so another library may draw other texts.
    std::mt19937 random(20240229);
    int parsed = 0;
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // Both ends are included, so zero tokens and thus an empty text can occur.
        const int length = std::uniform_int_distribution<int>(0, 16)(random);
        for (int i = 0; i < length; ++i) {
            text += tokens[std::uniform_int_distribution<size_t>(0, tokens.size() - 1)(random)];
        }
        // Purely random tokens seldom begin a usable rule, so one round in four gets a FREQ part
        // in front. The index steps through the tokens in turn: round 16 takes token 4 and starts
        // with "FREQ=DAILY;". Values that are no frequency get their turn as well.
        if (round % 4 == 0) {
            text = QStringLiteral("FREQ=") + tokens[round / 4 % tokens.size()] + u';' + text;
        }
        // Catches the rule error alone. An exception of another type leaves the test body and
        // fails the test.
        try {
            const RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(text);
            ++parsed;
            // Stops at the first rule that reads back differently and prints the text behind it.
            ASSERT_EQ(RecurrenceRuleSpec::parse(spec.canonical()), spec) << text.toStdString();
        } catch (const RecurrenceRuleError&) {
        }
    }
    // Without one accepted text the comparison above would never have run, and the test would pass
    // while proving nothing.
    EXPECT_GT(parsed, 0);

    // Raw bytes reach input the token list cannot form. They are drawn from the same generator, so
    // changing the loop above also changes the bytes tried here.
    for (int round = 0; round < 5000; ++round) {
        // The contents start out indeterminate, which is fine only because the loop below writes
        // each byte before anything reads it.
        QByteArray bytes(std::uniform_int_distribution<int>(0, 40)(random), Qt::Uninitialized);
        for (char& byte : bytes) {
            // Drawn as int and then narrowed, since the standard does not allow char as the type
            // of uniform_int_distribution.
            byte = char(std::uniform_int_distribution<int>(0, 255)(random));
        }
        try {
            // Malformed sequences turn into replacement characters during conversion, so parse()
            // sees a valid QString. The result is dropped; only the way it ends matters.
            RecurrenceRuleSpec::parse(QString::fromUtf8(bytes));
        } catch (const RecurrenceRuleError&) {
        }
    }
}
