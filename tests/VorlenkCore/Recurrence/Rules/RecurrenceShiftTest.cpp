/*
 * Checks what happens to a recurrence rule when its series moves to another day. The first test
 * covers reanchor, which adapts the day-picking parts of a rule to the new day. The second covers
 * shiftSchedule, which also moves the start, lowers a COUNT by the slots already passed and drops
 * exclusions that lie before the new slot. Rules are compared by canonical text.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceShift.h"

#include <gtest/gtest.h>
#include <vector>

namespace vorlenk::test {
namespace {

PlainDate day(const char* iso) {
    return PlainDate::fromIso(QString::fromLatin1(iso));
}

// Expected rules pass through the parser too, so a table may list parts in any order.
// "BYMONTH=5;BYMONTHDAY=10" below is canonically written with BYMONTHDAY first.
QString canonical(const char* rule) {
    return RecurrenceRuleSpec::parse(QString::fromLatin1(rule)).canonical();
}

// Re-anchoring rewrites only the day-picking parts, and only as far as the new day asks. March 2024: the
// 4th is a Monday, the 5th a Tuesday, the 8th a Friday.
TEST(RecurrenceShiftTest, ReanchoringRewritesTheDayPickingPartsForTheNewDay) {
    const struct {
        const char* name;
        const char* rule;
        const char* newSlot;
        // With false, a rule for a last day keeps its "last" without comparing it with the new
        // day: 5 March is the first Tuesday of the month, yet -1FR becomes -1TU. With true, the
        // first-weekday rule is compared: the first weekday of March 2024 is Friday the 1st, so
        // the 8th does not fit and the rule turns into BYMONTHDAY=8.
        bool onSlot;
        const char* expected;
    } cases[] = {
        {"daily stays", "FREQ=DAILY", "2024-03-08", false, "FREQ=DAILY"},
        {"daily stays on a slot", "FREQ=DAILY", "2024-03-08", true, "FREQ=DAILY"},
        {"weekly on two days stays", "FREQ=WEEKLY;BYDAY=MO,WE", "2024-03-08", true,
         "FREQ=WEEKLY;BYDAY=MO,WE"},
        {"weekly on one day takes the new weekday", "FREQ=WEEKLY;BYDAY=MO", "2024-03-08", true,
         "FREQ=WEEKLY;BYDAY=FR"},
        {"the last day of the month stays, untested", "FREQ=MONTHLY;BYMONTHDAY=-1", "2024-03-08", false,
         "FREQ=MONTHLY;BYMONTHDAY=-1"},
        {"the last Friday becomes the last Tuesday, untested", "FREQ=MONTHLY;BYDAY=-1FR", "2024-03-05", false,
         "FREQ=MONTHLY;BYDAY=-1TU"},
        {"a day other than the first weekday falls back to its day of the month",
         "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=1", "2024-03-08", true, "FREQ=MONTHLY;BYMONTHDAY=8"},
        {"a yearly rule takes the new month", "FREQ=YEARLY;BYMONTH=3;BYMONTHDAY=4", "2024-05-10", true,
         "FREQ=YEARLY;BYMONTH=5;BYMONTHDAY=10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RecurrenceRuleSpec result = RecurrenceShift::reanchor(
            RecurrenceRuleSpec::parse(QString::fromLatin1(c.rule)), day(c.newSlot), c.onSlot);
        EXPECT_EQ(result.canonical(), canonical(c.expected));
    }
}

// A weekly Monday series from the 4th of March 2024, restarted on another day: its count drops by the
// slots before the old one, never below one; exclusions from the new slot on stay, in their order.
TEST(RecurrenceShiftTest, AShiftedScheduleCountsOnlyTheSlotsStillAhead) {
    // For the third slot, the 4th and the 11th lie before 18 March, so COUNT=10 becomes 8. For 1
    // April all three slots of COUNT=3 have passed, and the resulting 0 is raised to 1. An old
    // slot on or before the start has nothing before it, so the count stays.
    const struct {
        const char* name;
        const char* rule;
        std::vector<const char*> exdates;
        const char* oldSlot;
        const char* newSlot;
        const char* expected;
        std::vector<const char*> keptExdates;
    } cases[] = {
        {"the third slot to the Wednesday after",
         "FREQ=WEEKLY;BYDAY=MO;COUNT=10",
         {},
         "2024-03-18",
         "2024-03-20",
         "FREQ=WEEKLY;BYDAY=WE;COUNT=8",
         {}},
        {"past the last slot the count stays one",
         "FREQ=WEEKLY;BYDAY=MO;COUNT=3",
         {},
         "2024-04-01",
         "2024-04-03",
         "FREQ=WEEKLY;BYDAY=WE;COUNT=1",
         {}},
        {"from the start date the count stays",
         "FREQ=WEEKLY;BYDAY=MO;COUNT=10",
         {},
         "2024-03-04",
         "2024-03-06",
         "FREQ=WEEKLY;BYDAY=WE;COUNT=10",
         {}},
        {"from before the start date the count stays",
         "FREQ=WEEKLY;BYDAY=MO;COUNT=10",
         {},
         "2024-02-26",
         "2024-03-06",
         "FREQ=WEEKLY;BYDAY=WE;COUNT=10",
         {}},
        {"exclusions before the new slot go",
         "FREQ=WEEKLY;BYDAY=MO",
         {"2024-04-03", "2024-03-19", "2024-03-20", "2024-03-27"},
         "2024-03-18",
         "2024-03-20",
         "FREQ=WEEKLY;BYDAY=WE",
         {"2024-04-03", "2024-03-20", "2024-03-27"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start is the same Monday in all rows; the exclusions begin empty and are filled from
        // the row.
        RecurrenceShiftInput input{
            RecurrenceRuleSpec::parse(QString::fromLatin1(c.rule)), day("2024-03-04"), {}};
        for (const char* excluded : c.exdates)
            input.exdates.push_back(day(excluded));
        const RecurrenceShiftInput shifted =
            RecurrenceShift::shiftSchedule(input, day(c.oldSlot), day(c.newSlot));
        EXPECT_EQ(shifted.rule.canonical(), canonical(c.expected));
        EXPECT_EQ(shifted.dtstart, day(c.newSlot));
        std::vector<PlainDate> kept;
        for (const char* excluded : c.keptExdates)
            kept.push_back(day(excluded));
        // Vector equality checks the order too. The input is deliberately unsorted, and 20 March
        // stays because the new slot itself is not before the new slot.
        EXPECT_EQ(shifted.exdates, kept);
    }
}

} // namespace
} // namespace vorlenk::test
