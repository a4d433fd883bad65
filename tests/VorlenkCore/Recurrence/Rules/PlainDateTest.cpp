/*
 * Checks the calendar date type at its edges: conversion to day numbers and back, refusal of dates
 * that do not exist, month and year steps that clamp to the month's end, and strict ISO reading.
 * Throwing calls go through one helper that checks the error code and hands back the message,
 * while the optional-returning readers are checked for an empty result.
 */
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"

#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Runs `body` and returns the detail of the error it throws. If nothing is thrown, the test is
// marked failed and an empty string is returned, so the caller carries on. Exceptions of other
// types pass through.
QString invalidDateDetail(const std::function<void()>& body) {
    try {
        body();
    } catch (const RecurrenceRuleError& error) {
        EXPECT_EQ(error.code, RecurrenceRuleError::Code::invalidDate);
        return error.detail;
    }
    ADD_FAILURE() << "no error";
    return {};
}

} // namespace

TEST(PlainDateTest, DayNumbersAndWeekdays) {
    struct Case {
        PlainDate date;
        // Days since 1970-01-01, negative before it.
        qint64 days;
        // Counts from Monday as 0: 1970-01-01 was a Thursday, hence 3. The 1969 and year 1 rows
        // check that negative day numbers still give a weekday in 0..6.
        qint64 weekday;
    };
    const std::vector<Case> cases = {
        {{1970, 1, 1}, 0, 3},         {{2000, 1, 1}, 10957, 5}, {{1, 1, 1}, -719162, 0},
        {{9999, 12, 31}, 2932896, 4}, {{1969, 12, 31}, -1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.days(), c.days) << c.date.description().toStdString();
        EXPECT_EQ(c.date.weekday(), c.weekday);
        EXPECT_EQ(PlainDate::civil(c.days), c.date);
    }
    // 2024 is a leap year, so February 29 lies between the two dates and the distance is 2;
    // swapping them only flips the sign.
    EXPECT_EQ(PlainDate(2024, 2, 28).daysUntil(PlainDate(2024, 3, 1)), 2);
    EXPECT_EQ(PlainDate(2024, 3, 1).daysUntil(PlainDate(2024, 2, 28)), -2);
    EXPECT_LT(PlainDate(2023, 12, 31), PlainDate(2024, 1, 1));
    EXPECT_EQ(PlainDate(5, 3, 1).description(), QStringLiteral("0005-03-01"));
}

TEST(PlainDateTest, RefusesDatesThatDoNotExist) {
    EXPECT_NO_THROW(PlainDate(2024, 2, 29));
    // Years divisible by 100 are leap years only when divisible by 400, so 2000 has a February 29
    // and 1900, below, does not.
    EXPECT_NO_THROW(PlainDate(2000, 2, 29));
    EXPECT_EQ(invalidDateDetail([] { PlainDate(2023, 2, 29); }),
              QStringLiteral("not a calendar date: 2023-2-29"));
    EXPECT_THROW(PlainDate(1900, 2, 29), RecurrenceRuleError);
    EXPECT_THROW(PlainDate(0, 1, 1), RecurrenceRuleError);
    EXPECT_THROW(PlainDate(10000, 1, 1), RecurrenceRuleError);
    // Returns empty for a bad date, where the constructor throws.
    EXPECT_FALSE(PlainDate::fromDayDate(DayDate{2023, 2, 29}));
    EXPECT_EQ(PlainDate::fromDayDate(DayDate{2024, 2, 29}), PlainDate(2024, 2, 29));
    EXPECT_EQ(PlainDate(2024, 2, 29).dayDate(), (DayDate{2024, 2, 29}));
}

TEST(PlainDateTest, StepsAndTheirLimits) {
    // The day is clamped to the length of the target month, so January 31 becomes February 29 in
    // 2024 and February 28 in 2023.
    EXPECT_EQ(PlainDate(2024, 1, 31).addingMonths(1), PlainDate(2024, 2, 29));
    EXPECT_EQ(PlainDate(2023, 1, 31).addingMonths(1), PlainDate(2023, 2, 28));
    EXPECT_EQ(PlainDate(2024, 3, 31).addingMonths(-1), PlainDate(2024, 2, 29));
    EXPECT_EQ(PlainDate(2024, 2, 29).addingYears(1), PlainDate(2025, 2, 28));
    EXPECT_EQ(PlainDate(2024, 2, 28).addingDays(2), PlainDate(2024, 3, 1));
    EXPECT_TRUE(
        invalidDateDetail([] { PlainDate(9999, 12, 31).addingDays(1); }).endsWith(u"(years 1..9999)"));
    EXPECT_EQ(invalidDateDetail([] { PlainDate(9999, 12, 1).addingMonths(1); }),
              QStringLiteral("date out of range"));
    EXPECT_EQ(invalidDateDetail([] { PlainDate(1, 1, 15).addingMonths(-1); }),
              QStringLiteral("date out of range"));
    // Adding the largest qint64 to a positive day number would overflow, which is undefined for
    // signed integers, so the range has to be checked before the sum is formed.
    EXPECT_THROW(PlainDate(2024, 1, 1).addingDays(std::numeric_limits<qint64>::max()), RecurrenceRuleError);
    EXPECT_THROW(PlainDate(2024, 1, 1).addingMonths(std::numeric_limits<qint64>::min()), RecurrenceRuleError);
}

TEST(PlainDateTest, IsoReaderIsStrict) {
    EXPECT_EQ(PlainDate::parse(u"2024-01-05"), PlainDate(2024, 1, 5));
    // Each entry breaks one rule: field width, surrounding spaces, separator, a sign among the
    // year digits, month range, day range or year 0. Nothing is trimmed or corrected.
    for (const char* bad : {"2024-1-05", " 2024-01-05", "2024/01/05", "+024-01-05", "2024-13-01",
                            "2024-02-30", "0000-01-01", "2024-01-05 "}) {
        EXPECT_FALSE(PlainDate::parse(QString::fromUtf8(bad))) << bad;
    }
    // Unlike `parse`, `fromIso` throws, and it quotes the rejected text in the message.
    EXPECT_EQ(invalidDateDetail([] { PlainDate::fromIso(u"2024/01/05"); }),
              QStringLiteral("not an ISO date (YYYY-MM-DD): \"2024/01/05\""));
}
