/*
 * Checks how a recurrence rule and a start day expand into a list of dates. The table tests pass
 * rows to runCases, which sends each rule text through expand and compares the whole list, so both
 * order and length matter. Two further tests work without fixed lists: one compares windowed
 * results with slices of a full walk, the other checks properties of random rules and windows. The
 * rest cover refused arguments and explicitRule, whose filled-in rule the random test also needs
 * for its pattern checks. The tests share no mutable state and can run in any order.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"

#include "RecurrenceExpectations.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

using namespace vorlenk;

namespace {

using Code = RecurrenceRuleError::Code;

PlainDate day(const char* text) {
    return PlainDate::fromIso(QString::fromLatin1(text));
}

// Keeps the order written. The lists are compared element by element, so expected dates must be
// given in ascending order.
std::vector<PlainDate> days(std::initializer_list<const char*> texts) {
    std::vector<PlainDate> result;
    for (const char* text : texts) {
        result.push_back(day(text));
    }
    return result;
}

// Parses the rule afresh on each call, so a bad rule text throws the same RecurrenceRuleError type
// as a bad option does, and runCases handles both.
std::vector<PlainDate> expand(const char* rule, const char* dtstart,
                              const RecurrenceOccurrenceOptions& options) {
    return RecurrenceExpand::occurrences(RecurrenceRuleSpec::parse(QString::fromLatin1(rule)), day(dtstart),
                                         options);
}

// Sets nothing but the limit, leaving the window bounds unset and the exclusions empty. A rule
// without COUNT or UNTIL needs this or a `to` bound to be accepted.
RecurrenceOccurrenceOptions limit(qint64 n) {
    return {.limit = n};
}

// One row of a table test. The expected list is the complete result, not a prefix: a surplus date
// fails the row just as a missing one does.
struct ExpandCase {
    const char* name;
    const char* rule;
    const char* dtstart;
    RecurrenceOccurrenceOptions options;
    std::vector<PlainDate> expected;
};

void runCases(const std::vector<ExpandCase>& cases) {
    for (const ExpandCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.rule + " from " + c.dtstart);
        // A rule error is caught inside the loop and recorded as a non-fatal failure, so one
        // throwing row does not keep the later rows from running.
        try {
            EXPECT_EQ(expand(c.rule, c.dtstart, c.options), c.expected);
        } catch (const RecurrenceRuleError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace

void PrintTo(const PlainDate& date, std::ostream* os) {
    *os << date.description().toStdString();
}

// Covers each frequency with its BY parts, along with jumps to a later window. INTERVAL keeps its
// phase from dtstart, not from the window: every third day from 1 January gives 1, 4, 7, 10, so a
// window from 5 January starts at the 7th, not the 5th.
TEST(RecurrenceExpandTest, FrequenciesAndTheirParts) {
    // In weekly rows INTERVAL counts weeks that begin on Monday. Sunday 2024-01-07 closes the week
    // of 1 January, so with INTERVAL=2 the next active week runs from the 15th to the 21st and
    // gives Monday the 15th before Sunday the 21st. In monthly and yearly rows a day past the
    // month's end is cut back for that month alone: a start on the 31st gives 29 February and then
    // 31 March again, and 29 February returns in 2028.
    runCases({
        {"daily", "FREQ=DAILY", "2024-01-01", limit(3), days({"2024-01-01", "2024-01-02", "2024-01-03"})},
        {"daily after",
         "FREQ=DAILY",
         "2024-01-01",
         {.after = day("2024-01-10"), .limit = 1},
         days({"2024-01-11"})},
        {"every third day from a bound",
         "FREQ=DAILY;INTERVAL=3",
         "2024-01-01",
         {.from = day("2024-01-05"), .limit = 2},
         days({"2024-01-07", "2024-01-10"})},
        {"weekly, dtstart's week before it", "FREQ=WEEKLY;BYDAY=MO,FR;INTERVAL=2", "2024-01-03", limit(3),
         days({"2024-01-05", "2024-01-15", "2024-01-19"})},
        {"weekly jump past a skipped week",
         "FREQ=WEEKLY;BYDAY=MO,FR;INTERVAL=2",
         "2024-01-03",
         {.after = day("2024-01-15"), .limit = 2},
         days({"2024-01-19", "2024-01-29"})},
        {"weekly on dtstart's weekday", "FREQ=WEEKLY", "2024-01-04", limit(3),
         days({"2024-01-04", "2024-01-11", "2024-01-18"})},
        {"weekly through a to bound",
         "FREQ=WEEKLY;BYDAY=WE,MO",
         "2024-01-01",
         {.to = day("2024-01-31")},
         days({"2024-01-01", "2024-01-03", "2024-01-08", "2024-01-10", "2024-01-15", "2024-01-17",
               "2024-01-22", "2024-01-24", "2024-01-29", "2024-01-31"})},
        {"weekly on Sunday, weeks start on Monday", "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,MO", "2024-01-07",
         limit(4), days({"2024-01-07", "2024-01-15", "2024-01-21", "2024-01-29"})},
        {"monthly keeps to the month's end", "FREQ=MONTHLY", "2024-01-31", limit(4),
         days({"2024-01-31", "2024-02-29", "2024-03-31", "2024-04-30"})},
        {"monthly on the last day", "FREQ=MONTHLY;BYMONTHDAY=-1", "2023-01-15", limit(3),
         days({"2023-01-31", "2023-02-28", "2023-03-31"})},
        {"monthly day after dtstart's day", "FREQ=MONTHLY;BYMONTHDAY=5", "2024-01-20", limit(1),
         days({"2024-02-05"})},
        {"monthly count from the first match",
         "FREQ=MONTHLY;BYMONTHDAY=5;COUNT=2",
         "2024-01-20",
         {},
         days({"2024-02-05", "2024-03-05"})},
        {"monthly every third month after a bound",
         "FREQ=MONTHLY;INTERVAL=3",
         "2024-01-15",
         {.after = day("2024-05-01"), .limit = 2},
         days({"2024-07-15", "2024-10-15"})},
        {"last weekday of the month", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", "2024-01-01", limit(6),
         days({"2024-01-31", "2024-02-29", "2024-03-29", "2024-04-30", "2024-05-31", "2024-06-28"})},
        {"first weekday of the month",
         "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1",
         "2024-01-01",
         {.to = day("2024-12-31")},
         days({"2024-01-01", "2024-02-01", "2024-03-01", "2024-04-01", "2024-05-01", "2024-06-03",
               "2024-07-01", "2024-08-01", "2024-09-02", "2024-10-01", "2024-11-01", "2024-12-02"})},
        {"last Friday", "FREQ=MONTHLY;BYDAY=-1FR", "2024-01-01", limit(3),
         days({"2024-01-26", "2024-02-23", "2024-03-29"})},
        {"second Tuesday", "FREQ=MONTHLY;BYDAY=2TU", "2024-01-01", limit(3),
         days({"2024-01-09", "2024-02-13", "2024-03-12"})},
        {"fourth Thursday of a month that starts on it", "FREQ=MONTHLY;BYDAY=4TH", "2024-02-01", limit(2),
         days({"2024-02-22", "2024-03-28"})},
        {"yearly on 29 February", "FREQ=YEARLY", "2024-02-29", limit(3),
         days({"2024-02-29", "2025-02-28", "2026-02-28"})},
        {"every fourth year after a bound",
         "FREQ=YEARLY;INTERVAL=4",
         "2024-02-29",
         {.after = day("2025-01-01"), .limit = 2},
         days({"2028-02-29", "2032-02-29"})},
        {"yearly fourth Thursday of November", "FREQ=YEARLY;BYDAY=4TH", "2024-11-28", limit(3),
         days({"2024-11-28", "2025-11-27", "2026-11-26"})},
        {"yearly last Friday of February", "FREQ=YEARLY;BYMONTH=2;BYDAY=-1FR", "2024-01-01", limit(2),
         days({"2024-02-23", "2025-02-28"})},
        {"yearly in another month", "FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=25", "2024-12-26", limit(2),
         days({"2025-12-25", "2026-12-25"})},
    });
}

// Pins down which bound is applied before which. COUNT counts from dtstart and includes excluded
// days: COUNT=5 without 3 January leaves four dates, and a window from 4 January leaves only the
// 4th and 5th. The limit counts what is left after window and exclusions: weekly from 8 January
// with the 15th excluded and a limit of 2 gives the 8th and the 22nd.
TEST(RecurrenceExpandTest, BoundsExclusionsAndCount) {
    // Empty windows and a limit of zero give an empty list, not an error. At the end of the
    // calendar the list simply ends early: five days asked for from 9999-12-30 yield two.
    runCases({
        {"count with an exclusion",
         "FREQ=DAILY;COUNT=5",
         "2024-01-01",
         {.exdates = days({"2024-01-03"})},
         days({"2024-01-01", "2024-01-02", "2024-01-04", "2024-01-05"})},
        {"count from a later bound",
         "FREQ=DAILY;COUNT=5",
         "2024-01-01",
         {.from = day("2024-01-04")},
         days({"2024-01-04", "2024-01-05"})},
        {"count from a later bound, excluded",
         "FREQ=DAILY;COUNT=5",
         "2024-01-01",
         {.from = day("2024-01-04"), .exdates = days({"2024-01-04"})},
         days({"2024-01-05"})},
        {"until is inclusive",
         "FREQ=DAILY;UNTIL=20240105",
         "2024-01-01",
         {},
         days({"2024-01-01", "2024-01-02", "2024-01-03", "2024-01-04", "2024-01-05"})},
        {"until before dtstart", "FREQ=DAILY;UNTIL=20231231", "2024-01-01", {}, {}},
        {"to before dtstart", "FREQ=DAILY", "2024-01-01", {.to = day("2023-12-01")}, {}},
        {"limit zero", "FREQ=DAILY", "2024-01-01", limit(0), {}},
        {"after the last day", "FREQ=DAILY", "2024-01-01", {.after = day("9999-12-31"), .limit = 1}, {}},
        {"stops at the last day", "FREQ=DAILY", "9999-12-30", limit(5), days({"9999-12-30", "9999-12-31"})},
        {"yearly stops in the last year", "FREQ=YEARLY", "9998-06-01", limit(5),
         days({"9998-06-01", "9999-06-01"})},
        {"jumps across millennia",
         "FREQ=DAILY",
         "0001-01-01",
         {.after = day("9999-12-01"), .limit = 1},
         days({"9999-12-02"})},
        {"exclusions outside the window are ignored",
         "FREQ=WEEKLY",
         "2024-01-01",
         {.from = day("2024-01-08"), .limit = 2, .exdates = days({"2024-01-01", "2024-01-15"})},
         days({"2024-01-08", "2024-01-22"})},
    });
}

// Date-only forms of the examples of RFC 5545, section 3.8.5.3, that the subset can express. Their
// UNTIL is midnight UTC, before that day's 09:00 instance, so as whole days it is the day before.
TEST(RecurrenceExpandTest, AgreesWithTheIcalendarExamples) {
    // Rows with empty options rely on COUNT or UNTIL to end the series; the open-ended work day
    // row needs a limit. INTERVAL may cross years: 18 months after September 1997 is March 1999,
    // then September 2000.
    runCases({
        {"daily for 10 occurrences",
         "FREQ=DAILY;COUNT=10",
         "1997-09-02",
         {},
         days({"1997-09-02", "1997-09-03", "1997-09-04", "1997-09-05", "1997-09-06", "1997-09-07",
               "1997-09-08", "1997-09-09", "1997-09-10", "1997-09-11"})},
        {"every 10 days, 5 occurrences",
         "FREQ=DAILY;INTERVAL=10;COUNT=5",
         "1997-09-02",
         {},
         days({"1997-09-02", "1997-09-12", "1997-09-22", "1997-10-02", "1997-10-12"})},
        {"weekly for 10 occurrences",
         "FREQ=WEEKLY;COUNT=10",
         "1997-09-02",
         {},
         days({"1997-09-02", "1997-09-09", "1997-09-16", "1997-09-23", "1997-09-30", "1997-10-07",
               "1997-10-14", "1997-10-21", "1997-10-28", "1997-11-04"})},
        {"weekly on Tuesday and Thursday for five weeks",
         "FREQ=WEEKLY;UNTIL=19971006;BYDAY=TU,TH",
         "1997-09-02",
         {},
         days({"1997-09-02", "1997-09-04", "1997-09-09", "1997-09-11", "1997-09-16", "1997-09-18",
               "1997-09-23", "1997-09-25", "1997-09-30", "1997-10-02"})},
        {"every other week on Tuesday and Thursday, 8 occurrences",
         "FREQ=WEEKLY;INTERVAL=2;COUNT=8;BYDAY=TU,TH",
         "1997-09-02",
         {},
         days({"1997-09-02", "1997-09-04", "1997-09-16", "1997-09-18", "1997-09-30", "1997-10-02",
               "1997-10-14", "1997-10-16"})},
        {"every other week on Monday, Wednesday and Friday",
         "FREQ=WEEKLY;INTERVAL=2;UNTIL=19971223;BYDAY=MO,WE,FR",
         "1997-09-01",
         {},
         days({"1997-09-01", "1997-09-03", "1997-09-05", "1997-09-15", "1997-09-17",
               "1997-09-19", "1997-09-29", "1997-10-01", "1997-10-03", "1997-10-13",
               "1997-10-15", "1997-10-17", "1997-10-27", "1997-10-29", "1997-10-31",
               "1997-11-10", "1997-11-12", "1997-11-14", "1997-11-24", "1997-11-26",
               "1997-11-28", "1997-12-08", "1997-12-10", "1997-12-12", "1997-12-22"})},
        {"monthly on the first Friday for 10 occurrences",
         "FREQ=MONTHLY;COUNT=10;BYDAY=1FR",
         "1997-09-05",
         {},
         days({"1997-09-05", "1997-10-03", "1997-11-07", "1997-12-05", "1998-01-02", "1998-02-06",
               "1998-03-06", "1998-04-03", "1998-05-01", "1998-06-05"})},
        {"monthly on the first Friday until 24 December",
         "FREQ=MONTHLY;UNTIL=19971224;BYDAY=1FR",
         "1997-09-05",
         {},
         days({"1997-09-05", "1997-10-03", "1997-11-07", "1997-12-05"})},
        {"the last work day of the month", "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", "1997-09-30",
         limit(7),
         days({"1997-09-30", "1997-10-31", "1997-11-28", "1997-12-31", "1998-01-30", "1998-02-27",
               "1998-03-31"})},
        {"monthly on the 13th, every 18 months",
         "FREQ=MONTHLY;INTERVAL=18;COUNT=3;BYMONTHDAY=13",
         "1997-09-10",
         {},
         days({"1997-09-13", "1999-03-13", "2000-09-13"})},
        {"yearly in June for 3 occurrences",
         "FREQ=YEARLY;COUNT=3;BYMONTH=6",
         "1997-06-10",
         {},
         days({"1997-06-10", "1998-06-10", "1999-06-10"})},
    });
}

// Both rows use COUNT, so a change of behaviour moves the later dates too. Skipping February would
// give 30 January, 30 March and 30 April 2007, and counting the Wednesday dtstart would give 3 and
// 8 January 2024.
TEST(RecurrenceExpandTest, DiffersFromPlainRruleOnPurpose) {
    runCases({
        // Plain RRULE skips months without a 30th; a task due on the 30th still falls due in February.
        {"day past the month's end",
         "FREQ=MONTHLY;BYMONTHDAY=30;COUNT=3",
         "2007-01-15",
         {},
         days({"2007-01-30", "2007-02-28", "2007-03-30"})},
        // Plain RRULE counts a dtstart the rule does not fall on as the first instance.
        {"dtstart off the rule",
         "FREQ=WEEKLY;BYDAY=MO;COUNT=2",
         "2024-01-03",
         {},
         days({"2024-01-08", "2024-01-15"})},
    });
}

// Jumping straight to the window gives the same slots as walking every period from dtstart.
TEST(RecurrenceExpandTest, WindowedExpansionMatchesTheFullWalk) {
    // These mix intervals above one, days cut back to the month's end and weekdays counted from
    // either end. The last rule takes November from dtstart; its third Wednesday in 2023 is the
    // 15th, before dtstart, so with INTERVAL=2 the first slot is 2025-11-19.
    const std::vector<const char*> rules = {
        "FREQ=DAILY;INTERVAL=3",
        "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH,SU",
        "FREQ=WEEKLY;INTERVAL=3",
        "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=31",
        "FREQ=MONTHLY;BYDAY=-1SU",
        "FREQ=MONTHLY;INTERVAL=5;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1",
        "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29",
        "FREQ=YEARLY;INTERVAL=2;BYDAY=3WE",
    };
    const PlainDate dtstart = day("2023-11-29");
    const PlainDate end = day("2031-12-31");
    for (const char* rule : rules) {
        SCOPED_TRACE(rule);
        // The reference list: no lower bound and no limit, so the expansion starts at dtstart and
        // runs to the end day.
        const std::vector<PlainDate> all = expand(rule, "2023-11-29", {.to = end});
        // An empty reference would make the comparisons below pass without testing anything, and
        // front() at the end of the loop needs at least one element.
        ASSERT_FALSE(all.empty());
        // Starts before dtstart, so windows that open ahead of the series are covered too. A step
        // of 37 days is five weeks and two days, so the bound moves through all seven weekdays and
        // falls at varying points of the month.
        for (PlainDate after = day("2023-10-01"); after < end; after = after.addingDays(37)) {
            std::vector<PlainDate> expected;
            for (const PlainDate& slot : all) {
                // Mirrors the options used below: strictly after the bound, at most three. Near
                // the end day fewer slots remain, and the expected list gets shorter or empty.
                if (slot > after && expected.size() < 3) {
                    expected.push_back(slot);
                }
            }
            EXPECT_EQ(expand(rule, "2023-11-29", {.to = end, .after = after, .limit = 3}), expected)
                << after.description().toStdString();
            // `after` excludes its day and `from` includes it, so `from` on the following day
            // describes the same window and must give the same slots.
            EXPECT_EQ(expand(rule, "2023-11-29", {.from = after.addingDays(1), .to = end, .limit = 3}),
                      expected);
        }
        // A period can begin before dtstart. The Monday of its week is 27 November 2023, which
        // BYDAY=MO matches, yet the first slot has to be Thursday the 30th.
        EXPECT_GE(all.front(), dtstart);
    }
}

TEST(RecurrenceExpandTest, RefusesBadArguments) {
    const RecurrenceRuleSpec daily = RecurrenceRuleSpec::parse(u"FREQ=DAILY");
    const PlainDate start = day("2024-01-01");
    // A lower bound alone does not end the series, so `from` without `to` or `limit` is refused
    // instead of running to the end of the calendar.
    expectRuleError([&] { RecurrenceExpand::occurrences(daily, start, {.from = start}); }, Code::unbounded,
                    QStringLiteral("an open-ended rule needs a `to` bound or a `limit`"));
    // Zero is a valid limit and gives an empty list; the refusal starts at -1.
    expectRuleError([&] { RecurrenceExpand::occurrences(daily, start, limit(-1)); }, Code::invalidArgument,
                    QStringLiteral("limit must be a non-negative integer"));
    // Filled in directly, without parse, so the interval of 0 reaches occurrences, which has to
    // check the rule itself.
    const RecurrenceRuleSpec invalid{.freq = RecurrenceFreq::daily, .interval = 0};
    // Both arguments are bad here. The expected error is the one about INTERVAL, which fixes that
    // the rule is checked before the options.
    expectRuleError([&] { RecurrenceExpand::occurrences(invalid, start, limit(-1)); }, Code::invalidValue,
                    QStringLiteral("INTERVAL must be an integer 1..999"));
}

// Checks which parts explicitRule takes from dtstart and that parts already given are kept. A
// yearly rule with a weekday gains only the month, since adding BYMONTHDAY as well would narrow it
// to days matching both.
TEST(RecurrenceExpandTest, ExplicitRuleFillsInWhatDtstartImplies) {
    struct Case {
        const char* rule;
        const char* dtstart;
        const char* explicitText;
    };
    // 2024-03-10 is a Sunday, hence BYDAY=SU for the plain weekly rule. The texts are in canonical
    // order, BYMONTHDAY before BYMONTH, because the comparison is on the canonical string.
    const std::vector<Case> cases = {
        {"FREQ=YEARLY", "2024-03-10", "FREQ=YEARLY;BYMONTHDAY=10;BYMONTH=3"},
        {"FREQ=YEARLY;BYDAY=-1FR", "2024-03-10", "FREQ=YEARLY;BYDAY=-1FR;BYMONTH=3"},
        {"FREQ=YEARLY;BYMONTH=7", "2024-03-10", "FREQ=YEARLY;BYMONTHDAY=10;BYMONTH=7"},
        {"FREQ=MONTHLY", "2024-03-10", "FREQ=MONTHLY;BYMONTHDAY=10"},
        {"FREQ=MONTHLY;BYDAY=2TU", "2024-03-10", "FREQ=MONTHLY;BYDAY=2TU"},
        {"FREQ=WEEKLY", "2024-03-10", "FREQ=WEEKLY;BYDAY=SU"},
        {"FREQ=WEEKLY;BYDAY=TU", "2024-03-10", "FREQ=WEEKLY;BYDAY=TU"},
        {"FREQ=DAILY;COUNT=4", "2024-03-10", "FREQ=DAILY;COUNT=4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const RecurrenceRuleSpec spec = RecurrenceRuleSpec::parse(QString::fromLatin1(c.rule));
        EXPECT_EQ(RecurrenceExpand::explicitRule(spec, day(c.dtstart)).canonical(),
                  QString::fromLatin1(c.explicitText));
    }
}

// Random rules and windows, including the ends of the calendar: every result is ascending, inside
// the window and the rule's bounds, on the rule's pattern, and never crashes the walk.
TEST(RecurrenceExpandTest, RandomRulesKeepTheirInvariants) {
    // The shapes carry no INTERVAL, COUNT or UNTIL, since each round sets those on the parsed
    // spec. Several name days that some months lack, such as 30 February, so that cutting back to
    // the month's end is exercised as well.
    const std::vector<const char*> shapes = {
        "FREQ=DAILY",
        "FREQ=WEEKLY",
        "FREQ=WEEKLY;BYDAY=MO,WE,SU",
        "FREQ=MONTHLY",
        "FREQ=MONTHLY;BYMONTHDAY=-1",
        "FREQ=MONTHLY;BYMONTHDAY=31",
        "FREQ=MONTHLY;BYDAY=4SA",
        "FREQ=MONTHLY;BYDAY=-1MO",
        "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
        "FREQ=YEARLY",
        "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30",
        "FREQ=YEARLY;BYMONTH=9;BYDAY=1TU",
    };
    // The fixed seed makes a failing round come up again on the next run with the same standard
    // library. Adding or reordering a pick call changes all the draws after it.
    std::mt19937 random(5545);
    // Both ends are included, which is why the shape index below stops at size() - 1. The engine
    // is captured by reference, so successive calls advance one shared sequence.
    const auto pick = [&](qint64 low, qint64 high) {
        return std::uniform_int_distribution<qint64>(low, high)(random);
    };
    // One draw in six lands within 400 days of the first day, one in six within 400 days of the
    // last, and the other four in the middle range.
    const auto anyDay = [&] {
        // Mostly near today, sometimes at the ends of the calendar.
        switch (pick(0, 5)) {
        case 0:
            return PlainDate::fromDays(PlainDate::minDays + pick(0, 400));
        case 1:
            return PlainDate::fromDays(PlainDate::maxDays - pick(0, 400));
        default:
            return PlainDate::fromDays(pick(18000, 22000));
        }
    };
    for (int round = 0; round < 3000; ++round) {
        RecurrenceRuleSpec spec =
            RecurrenceRuleSpec::parse(QString::fromLatin1(shapes[pick(0, shapes.size() - 1)]));
        // One round in four uses the full range that INTERVAL allows, 1 to 999. The others stay at
        // 1 to 4, where a window is more likely to contain slots.
        spec.interval = pick(0, 3) == 0 ? pick(1, 999) : pick(1, 4);
        const PlainDate dtstart = anyDay();
        // A third of the rounds get a count, a third an end day, which may lie before dtstart, and
        // a third stay open-ended. No round gets both bounds.
        switch (pick(0, 2)) {
        case 0:
            spec.count = pick(1, 60);
            break;
        case 1:
            spec.until = anyDay();
            break;
        default:
            break;
        }
        RecurrenceOccurrenceOptions options;
        // Set in each round because an open-ended rule without `to` would otherwise be refused as
        // unbounded.
        options.limit = pick(1, 40);
        // The three bounds are drawn independently, so `after` and `from` may both be set and `to`
        // may precede them. Such a window gives an empty list, which passes the checks below.
        if (pick(0, 1)) {
            options.after = anyDay();
        }
        if (pick(0, 1)) {
            options.from = anyDay();
        }
        if (pick(0, 1)) {
            options.to = anyDay();
        }
        for (int i = pick(0, 3); i > 0; --i) {
            // The offset is capped at the days left in the calendar, so the sum stays a valid
            // date: from 9999-12-20 a draw of 60 becomes 11. Exclusions may repeat or miss the
            // pattern.
            options.exdates.push_back(dtstart.addingDays(
                std::min<qint64>(pick(0, 60), dtstart.daysUntil(PlainDate(9999, 12, 31)))));
        }
        const QString trace = spec.canonical() + QStringLiteral(" from ") + dtstart.description();
        SCOPED_TRACE(trace.toStdString());

        const std::vector<PlainDate> found = RecurrenceExpand::occurrences(spec, dtstart, options);
        // The spec may leave its weekday or month to dtstart. The filled-in rule has them, so the
        // weekly check finds a weekday in byDay and the yearly one can dereference byMonth.
        const RecurrenceRuleSpec rule = RecurrenceExpand::explicitRule(spec, dtstart);
        ASSERT_LE(qint64(found.size()), *options.limit);
        for (size_t i = 0; i < found.size(); ++i) {
            const PlainDate& slot = found[i];
            // Strictly ascending, which also rules out duplicates. The test for i == 0 comes first
            // so that found[i - 1] is not read at the front.
            ASSERT_TRUE(i == 0 || found[i - 1] < slot);
            ASSERT_GE(slot, dtstart);
            ASSERT_TRUE(!options.after || slot > *options.after);
            ASSERT_TRUE(!options.from || slot >= *options.from);
            ASSERT_TRUE(!options.to || slot <= *options.to);
            ASSERT_TRUE(!spec.until || slot <= *spec.until);
            ASSERT_EQ(std::count(options.exdates.begin(), options.exdates.end(), slot), 0);
            switch (rule.freq) {
            case RecurrenceFreq::daily:
                // Counted from dtstart, so a window that restarted the interval at its own edge
                // would fail. The slot is known by now not to precede dtstart, so the difference
                // is not negative.
                ASSERT_EQ(dtstart.daysUntil(slot) % rule.interval, 0);
                break;
            case RecurrenceFreq::weekly:
                // A plain weekly rule has just dtstart's weekday here, while BYDAY=MO,WE,SU
                // accepts a slot on any one of the three.
                ASSERT_TRUE(
                    std::any_of(rule.byDay.begin(), rule.byDay.end(), [&](const RecurrenceByDay& entry) {
                        return index(entry.day) == slot.weekday();
                    }));
                break;
            case RecurrenceFreq::monthly:
                // Numbers the months continuously so that differences work across years: November
                // 2024 is 24299 and February 2025 is 24302, three apart. Cutting a day back keeps
                // it in its own month, so BYMONTHDAY=31 passes too.
                ASSERT_EQ(((slot.y * 12 + slot.m) - (dtstart.y * 12 + dtstart.m)) % rule.interval, 0);
                break;
            case RecurrenceFreq::yearly:
                // BYMONTHDAY=30 in February must end up on the month's last day, not spill into
                // March.
                ASSERT_EQ(slot.m, *rule.byMonth);
                ASSERT_EQ((slot.y - dtstart.y) % rule.interval, 0);
                break;
            }
        }
        // COUNT ends the series by itself, so default options are accepted here. The result can
        // hold fewer than COUNT slots when the calendar runs out first. Looking up each found slot
        // in it shows that a later window does not restart the count.
        if (spec.count) {
            // Every slot is among the first COUNT matches from dtstart.
            const std::vector<PlainDate> counted =
                RecurrenceExpand::occurrences(spec, dtstart, RecurrenceOccurrenceOptions{});
            ASSERT_LE(qint64(counted.size()), *spec.count);
            for (const PlainDate& slot : found) {
                ASSERT_NE(std::find(counted.begin(), counted.end(), slot), counted.end());
            }
        }
    }
}
