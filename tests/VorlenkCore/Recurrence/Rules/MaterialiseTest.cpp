/*
 * Pins which recurrence slots get planned, which are given up as new exdates, and how far a series
 * counts as written, all measured from a fixed `today`. The tests build a daily input, adjust a
 * few fields, call `slotsToMaterialise` and compare whole day lists, so order matters as well as
 * content. Later tests cover the starting value of the written-through date, the next projected
 * slot and moving a series to a new dtstart, with refusals checked by error code and message.
 */
#include "VorlenkCore/Recurrence/Rules/Materialise.h"

#include "RecurrenceExpectations.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceExpand.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

using Code = RecurrenceRuleError::Code;
using Days = std::vector<PlainDate>;

// A fixed day rather than the clock, so the expected lists are the same on every run; the weekly
// case below also depends on its distance to the next slot.
const PlainDate today(2025, 6, 15);

// Consecutive days from `first`, `count` of them.
Days run(const PlainDate& first, qint64 count) {
    // A count of zero gives an empty list, and the result is ascending, as the list comparisons
    // below need.
    Days days;
    for (qint64 i = 0; i < count; ++i)
        days.push_back(first.addingDays(i));
    return days;
}

// Endless daily series from `dtstart`, so each day from there on is a slot and expected counts are
// plain day differences. `materialisedThrough`, `exdates`, `anchor` and `offset` are left for the
// test to set.
MaterialiseInput daily(const PlainDate& dtstart) {
    MaterialiseInput input;
    input.rule = RecurrenceRuleSpec::parse(u"FREQ=DAILY");
    input.dtstart = dtstart;
    input.localToday = today;
    input.cap = Materialise::catchUpCap;
    return input;
}

} // namespace

// The cap keeps the newest due slots and gives the oldest up; the horizon reaches ahead by the lead.
TEST(MaterialiseTest, CatchUpKeepsTheLatestSlotsWithinTheCap) {
    struct Case {
        const char* name;
        RecurrenceDateAnchor anchor;
        std::optional<qint64> offset;
        // Slots from dtstart up to and including `through`. With dtstart 20 days back that is 21
        // when the horizon is today, and 24 when a due-date offset of 3 moves it to today+3. A
        // start-date anchor has no lead, so its offset leaves the count at 21.
        qint64 candidates;
        PlainDate through;
    };
    const std::vector<Case> cases{
        {"due, no offset", RecurrenceDateAnchor::dueDate, std::nullopt, 21, today},
        {"due, offset 3", RecurrenceDateAnchor::dueDate, 3, 24, today.addingDays(3)},
        {"start, offset 3 (no lead)", RecurrenceDateAnchor::startDate, 3, 21, today},
    };
    const PlainDate dtstart = today.addingDays(-20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialiseInput input = daily(dtstart);
        input.anchor = c.anchor;
        input.offset = c.offset;
        const MaterialiseResult result = Materialise::slotsToMaterialise(input);
        const Days all = run(dtstart, c.candidates);
        // The literal 14 ties the test to the value of `catchUpCap`, so changing that constant
        // means changing this line. With 21 candidates the first 7 become exdates and the last 14
        // are planned; with 24 the split is 10 and 14.
        const qint64 excess = c.candidates - 14;
        EXPECT_EQ(result.newExdates, Days(all.begin(), all.begin() + excess));
        EXPECT_EQ(result.plannedSlots, Days(all.begin() + excess, all.end()));
        EXPECT_EQ(result.materialisedThrough, c.through);
    }
}

TEST(MaterialiseTest, WrittenThroughNeverMovesBackAndSkipsExistingAndExcluded) {
    // The written-through date is already past the horizon, so nothing is planned and the date
    // stays at today+5 instead of falling back to today.
    MaterialiseInput early = daily(today.addingDays(-30));
    early.materialisedThrough = today.addingDays(5);
    EXPECT_EQ(Materialise::slotsToMaterialise(early), (MaterialiseResult{{}, {}, today.addingDays(5)}));

    // Written through 20 days ago: 20 due days, one excluded and one with a row, so 18 candidates and
    // exactly four given up.
    MaterialiseInput input = daily(today.addingDays(-40));
    input.materialisedThrough = today.addingDays(-20);
    // Only today-3 lowers the candidate count. The exdate at today-25 lies before the
    // written-through day, outside the window that starts at today-19.
    input.exdates = {today.addingDays(-3), today.addingDays(-25)};
    input.existingSlots = {today.addingDays(-1)};
    const MaterialiseResult result = Materialise::slotsToMaterialise(input);
    Days candidates;
    for (const PlainDate& day : run(today.addingDays(-19), 20)) {
        if (day != today.addingDays(-3) && day != today.addingDays(-1))
            candidates.push_back(day);
    }
    // Of the 18 candidates, today-19 to today-16 are given up. The days from today-15 to today
    // number 16, less the excluded one and the existing one, which leaves the 14 planned. Neither
    // skipped day takes up room under the cap or shows up as a new exdate.
    EXPECT_EQ(result.newExdates, Days(candidates.begin(), candidates.begin() + 4));
    EXPECT_EQ(result.plannedSlots, Days(candidates.begin() + 4, candidates.end()));
    EXPECT_EQ(result.materialisedThrough, today);

    // A weekly series whose next slot lies past the horizon plans nothing but still moves through.
    MaterialiseInput weekly = daily(today.addingDays(-6));
    // From dtstart today-6 the next weekly slot is today+1, one day past the horizon.
    weekly.rule = RecurrenceRuleSpec::parse(u"FREQ=WEEKLY");
    weekly.materialisedThrough = today.addingDays(-6);
    EXPECT_EQ(Materialise::slotsToMaterialise(weekly), (MaterialiseResult{{}, {}, today}));
}

TEST(MaterialiseTest, RefusesBadCapOffsetAndRule) {
    MaterialiseInput input = daily(today);
    // Rule and cap are both bad here, and the cap error is the one expected, so the cap has to be
    // checked before the rule. Once the cap is 1, the rule's own error comes through.
    input.rule.interval = 0;
    input.cap = 0;
    expectRuleError([&] { Materialise::slotsToMaterialise(input); }, Code::invalidArgument,
                    QStringLiteral("cap must be a positive integer"));
    input.cap = 1;
    EXPECT_EQ(ruleErrorOf([&] { Materialise::slotsToMaterialise(input); })->code, Code::invalidValue);
    // Starts from a valid input again so that the negative offset is the only thing left to
    // refuse.
    input = daily(today);
    input.offset = -1;
    expectRuleError([&] { Materialise::slotsToMaterialise(input); }, Code::invalidArgument,
                    QStringLiteral("the date offset must be a non-negative integer or null"));
}

TEST(MaterialiseTest, InitialWrittenThroughAndNextSlot) {
    // With no earlier value, a future series starts as written through the day before dtstart,
    // which leaves its first slot still to be planned.
    EXPECT_EQ(Materialise::initialMaterialisedThrough(std::nullopt, today.addingDays(10), today),
              today.addingDays(9));
    EXPECT_EQ(Materialise::initialMaterialisedThrough(today, today.addingDays(1), today), today);
    // For a dtstart in the past the result is yesterday, not today-8, so the past week is not
    // caught up while today's slot stays open.
    EXPECT_EQ(Materialise::initialMaterialisedThrough(std::nullopt, today.addingDays(-7), today),
              today.addingDays(-1));

    const RecurrenceRuleSpec bounded = RecurrenceRuleSpec::parse(u"FREQ=DAILY;COUNT=3");
    const PlainDate start(2025, 1, 1);
    // The series holds January 1, 2 and 3. A listed day is skipped, so January 1 gives way to
    // January 2.
    EXPECT_EQ(Materialise::nextProjectedSlot(bounded, start, {start}, std::nullopt), PlainDate(2025, 1, 2));
    // The last argument is an exclusive lower bound: after January 1 comes January 2, and after
    // January 3 the count is used up, so there is no next slot.
    EXPECT_EQ(Materialise::nextProjectedSlot(bounded, start, {}, PlainDate(2025, 1, 1)),
              PlainDate(2025, 1, 2));
    EXPECT_EQ(Materialise::nextProjectedSlot(bounded, start, {}, PlainDate(2025, 1, 3)), std::nullopt);
}

TEST(MaterialiseTest, RebaseKeepsThePatternAndTheRemainingCount) {
    // 2025-01-01 is a Wednesday; the weekday came from dtstart.
    const PlainDate wednesday(2025, 1, 1);
    const auto weekly =
        Materialise::rebase(RecurrenceRuleSpec::parse(u"FREQ=WEEKLY"), wednesday,
                            {PlainDate(2025, 1, 8), PlainDate(2025, 1, 29)}, PlainDate(2025, 1, 22));
    ASSERT_TRUE(weekly);
    EXPECT_EQ(weekly->dtstart, PlainDate(2025, 1, 22));
    // The exdate of January 8 lies before the new dtstart and is dropped; January 29 is still
    // ahead and is kept.
    EXPECT_EQ(weekly->exdates, Days{PlainDate(2025, 1, 29)});
    RecurrenceOccurrenceOptions two;
    two.limit = 2;
    EXPECT_EQ(RecurrenceExpand::occurrences(weekly->rule, weekly->dtstart, two),
              (Days{PlainDate(2025, 1, 22), PlainDate(2025, 1, 29)}));
    // January 20 is a Monday, yet the first occurrence is Wednesday the 22nd. The rebased rule
    // therefore carries the weekday itself and no longer takes it from dtstart.
    EXPECT_EQ(RecurrenceExpand::occurrences(weekly->rule, PlainDate(2025, 1, 20), two).front(),
              PlainDate(2025, 1, 22));

    // Ten daily slots run from January 1 to 10. Rebasing to January 4 leaves three behind, so 7
    // remain; the excluded January 2 still uses up one of the count. January 11 is past the last
    // slot and gives no result rather than an error.
    const RecurrenceRuleSpec ten = RecurrenceRuleSpec::parse(u"FREQ=DAILY;COUNT=10");
    EXPECT_EQ(Materialise::rebase(ten, wednesday, {PlainDate(2025, 1, 2)}, PlainDate(2025, 1, 4))->rule.count,
              7);
    EXPECT_EQ(Materialise::rebase(ten, wednesday, {}, wednesday)->rule.count, 10);
    EXPECT_EQ(Materialise::rebase(ten, wednesday, {}, PlainDate(2025, 1, 11)), std::nullopt);

    // Slots fall on January 1, 3, 5 and so on, so January 2 is refused as no slot. A day before
    // dtstart gets its own message, which means that check comes ahead of the slot check.
    const RecurrenceRuleSpec everyOther = RecurrenceRuleSpec::parse(u"FREQ=DAILY;INTERVAL=2");
    expectRuleError([&] { Materialise::rebase(everyOther, wednesday, {}, PlainDate(2025, 1, 2)); },
                    Code::invalidArgument, QStringLiteral("2025-01-02 is not a slot of the series"));
    expectRuleError([&] { Materialise::rebase(everyOther, wednesday, {}, PlainDate(2024, 12, 31)); },
                    Code::invalidArgument, QStringLiteral("cannot rebase before dtstart"));
}
