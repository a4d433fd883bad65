/*
 * Checks how a slot becomes a start and a due date, and how the next date follows from a
 * completion day. The anchor decides which of the two dates the slot itself is; the offset places
 * the other, and without an offset the other stays empty. Only a due-date anchor yields lead days,
 * because only then does the start fall before the slot. The remaining tests cover refused
 * offsets, range limits and the anchor's raw texts.
 */
#include "VorlenkCore/Recurrence/Rules/RecurrenceDates.h"

#include "RecurrenceExpectations.h"
#include "VorlenkCore/Recurrence/Rules/AfterCompletion.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

using Code = RecurrenceRuleError::Code;

// Shared by `datesFor` and `leadDays`, which must refuse a negative offset with the same wording.
const QString negativeOffset = QStringLiteral("the date offset must be a non-negative integer or null");

} // namespace

TEST(RecurrenceDatesTest, SlotFixesTheAnchoredDate) {
    using A = RecurrenceDateAnchor;
    struct Case {
        A anchor;
        std::optional<qint64> offset;
        std::optional<PlainDate> start;
        std::optional<PlainDate> due;
        // How many days before the slot the occurrence begins: the offset for a due-date anchor,
        // zero for a start-date anchor or a missing offset.
        qint64 lead;
    };
    // The day after a leap day, so going back 2 days must land on February 28, not 27.
    const PlainDate slot(2024, 3, 1);
    const std::vector<Case> cases = {
        {A::dueDate, 2, PlainDate(2024, 2, 28), slot, 2},
        {A::dueDate, 0, slot, slot, 0},
        {A::dueDate, std::nullopt, std::nullopt, slot, 0},
        {A::startDate, 2, slot, PlainDate(2024, 3, 3), 0},
        {A::startDate, std::nullopt, slot, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        // The -1 only labels a missing offset in the trace; it cannot be mistaken for a real case,
        // as negative offsets are refused.
        SCOPED_TRACE(toRaw(c.anchor).toStdString() + " " + std::to_string(c.offset.value_or(-1)));
        const RecurrenceOccurrenceDates dates = RecurrenceDates::datesFor(slot, c.anchor, c.offset);
        EXPECT_EQ(dates, (RecurrenceOccurrenceDates{c.start, c.due}));
        // The start date is shown when there is one, otherwise the due date.
        EXPECT_EQ(dates.show(), c.start ? c.start : c.due);
        EXPECT_EQ(RecurrenceDates::showDate(dates), dates.show());
        EXPECT_EQ(RecurrenceDates::leadDays(c.anchor, c.offset), c.lead);
    }
    EXPECT_EQ(RecurrenceDates::leadDays(A::startDate, 9), 0);
    EXPECT_FALSE((RecurrenceOccurrenceDates{}).show());
}

TEST(RecurrenceDatesTest, RefusesNegativeOffsetsAndDatesOutOfRange) {
    for (const RecurrenceDateAnchor anchor :
         {RecurrenceDateAnchor::dueDate, RecurrenceDateAnchor::startDate}) {
        expectRuleError([&] { RecurrenceDates::datesFor(PlainDate(2024, 1, 1), anchor, -1); },
                        Code::invalidArgument, negativeOffset);
        // The start-date anchor is included on purpose: its lead is zero whatever the offset, but
        // a negative offset must still be refused.
        expectRuleError([&] { RecurrenceDates::leadDays(anchor, -1); }, Code::invalidArgument,
                        negativeOffset);
    }
    // A valid offset can still push the other date out of range: a due date of 0001-01-01 has no
    // day before it, and a start of 9999-12-31 has none after.
    expectRuleError([] { RecurrenceDates::datesFor(PlainDate(1, 1, 1), RecurrenceDateAnchor::dueDate, 1); },
                    Code::invalidDate, QStringLiteral("date out of range (years 1..9999)"));
    expectRuleError(
        [] { RecurrenceDates::datesFor(PlainDate(9999, 12, 31), RecurrenceDateAnchor::startDate, 1); },
        Code::invalidDate, QStringLiteral("date out of range (years 1..9999)"));
}

TEST(RecurrenceDatesTest, AnchorRawTexts) {
    EXPECT_EQ(recurrenceDateAnchorFromRaw(u"due_date"), RecurrenceDateAnchor::dueDate);
    EXPECT_EQ(recurrenceDateAnchorFromRaw(u"start_date"), RecurrenceDateAnchor::startDate);
    // Matching is case-sensitive, and unknown or empty text gives no anchor rather than a default.
    EXPECT_FALSE(recurrenceDateAnchorFromRaw(u"Start_Date"));
    EXPECT_FALSE(recurrenceDateAnchorFromRaw(u""));
    EXPECT_EQ(recurrenceDateAnchor(RecurrenceRule::DateAnchor::startDate), RecurrenceDateAnchor::startDate);
    EXPECT_EQ(recurrenceDateAnchor(RecurrenceRule::DateAnchor::dueDate), RecurrenceDateAnchor::dueDate);
}

TEST(RecurrenceDatesTest, NextAfterCompletionStepsFromTheCompletionDay) {
    struct Case {
        const char* rule;
        PlainDate completed;
        std::optional<PlainDate> next;
    };
    // The step is the interval in units of the frequency, counted from the completion day. BYDAY
    // does not steer it: Wednesday January 3 plus two weeks is Wednesday the 17th despite
    // BYDAY=MO, and 2TU still gives February 20. COUNT=1 does not end the series here, while UNTIL
    // does and is inclusive: May 2 is allowed by UNTIL=20240502 but not by 20240501. Month and
    // year steps clamp, as in January 31 to February 29.
    const std::vector<Case> cases = {
        {"FREQ=DAILY;INTERVAL=3", PlainDate(2024, 2, 27), PlainDate(2024, 3, 1)},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=MO", PlainDate(2024, 1, 3), PlainDate(2024, 1, 17)},
        {"FREQ=MONTHLY", PlainDate(2024, 1, 31), PlainDate(2024, 2, 29)},
        {"FREQ=MONTHLY;BYDAY=2TU", PlainDate(2024, 1, 20), PlainDate(2024, 2, 20)},
        {"FREQ=YEARLY", PlainDate(2024, 2, 29), PlainDate(2025, 2, 28)},
        {"FREQ=YEARLY;INTERVAL=2", PlainDate(2024, 5, 1), PlainDate(2026, 5, 1)},
        {"FREQ=DAILY;COUNT=1", PlainDate(2024, 5, 1), PlainDate(2024, 5, 2)},
        {"FREQ=DAILY;UNTIL=20240502", PlainDate(2024, 5, 1), PlainDate(2024, 5, 2)},
        {"FREQ=DAILY;UNTIL=20240501", PlainDate(2024, 5, 1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(AfterCompletion::nextAfterCompletion(RecurrenceRuleSpec::parse(QString::fromLatin1(c.rule)),
                                                       c.completed),
                  c.next);
    }
    // Sets the field directly instead of parsing text, so the refusal has to come from
    // `nextAfterCompletion` checking the rule it is given.
    RecurrenceRuleSpec zeroInterval;
    zeroInterval.interval = 0;
    expectRuleError([&] { AfterCompletion::nextAfterCompletion(zeroInterval, PlainDate(2024, 1, 1)); },
                    Code::invalidValue, QStringLiteral("INTERVAL must be an integer 1..999"));
    // One month after December 9999 would be year 10000, so the step throws instead of returning
    // empty; an empty result means the series has ended.
    RecurrenceRuleSpec monthly;
    monthly.freq = RecurrenceFreq::monthly;
    expectRuleError([&] { AfterCompletion::nextAfterCompletion(monthly, PlainDate(9999, 12, 1)); },
                    Code::invalidDate, QStringLiteral("date out of range"));
}
