/*
 * Exercises DayDate, a year, month and day without a time, through text, JSON, ordering,
 * arithmetic and conversion to and from instants. A value may hold a day its month does not have,
 * such as 31 February: parsing keeps it and adding days resolves it. Adding days needs no
 * calendar, while month steps, weekdays and instants take one, and its zone decides where a day
 * begins.
 */
#include "VorlenkCore/Dates/DayDate.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const Calendar dayDateBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
const Calendar tokyo = Calendar::gregorian(QTimeZone("Asia/Tokyo"));

} // namespace

TEST(DayDateTest, ParsesAndWritesText) {
    struct Case {
        QString text;
        std::optional<DayDate> day;
    };
    // The reader skips leading spaces, tabs and Unicode space separators, then reads ten
    // characters and ignores what follows, so a trailing newline or time passes but a leading
    // newline fails. The day is checked against 1 to 31 alone, which lets 31 February through. The
    // year's four characters may include a sign: +202 gives 202.
    const std::vector<Case> cases = {
        {"2024-05-06", DayDate{2024, 5, 6}},
        {" \t2024-05-06\t ", DayDate{2024, 5, 6}},
        {QString::fromUtf8("\u00a02024-05-06\u3000"), DayDate{2024, 5, 6}}, // Unicode space separators
        {"2024-05-06\n", DayDate{2024, 5, 6}},
        {"2024-05-06T09:30:00Z", DayDate{2024, 5, 6}},
        {"2023-02-31", DayDate{2023, 2, 31}},
        {"+202-05-06", DayDate{202, 5, 6}},
        {"\n2024-05-06", std::nullopt},
        {"2024-5-6", std::nullopt},
        {"2024/05/06", std::nullopt},
        {"20a4-05-06", std::nullopt},
        {"2024-00-06", std::nullopt},
        {"2024-13-06", std::nullopt},
        {"2024-05-00", std::nullopt},
        {"2024-05-32", std::nullopt},
        {"2024-05-0", std::nullopt},
        {"", std::nullopt},
        // Text that is not ASCII, after the ten characters that are read and within them.
        {QString::fromUtf8("2024-05-06\u00e9"), DayDate{2024, 5, 6}},
        {QString::fromUtf8("2024-05-0\u00e9"), std::nullopt},
        {QString::fromUtf8("2024-0\uff15-06"), std::nullopt},
        {QString::fromUtf8("\u00e92024-05-06"), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayDate::fromText(c.text), c.day) << c.text.toStdString();
    }
    EXPECT_EQ((DayDate{2024, 5, 6}.description()), QStringLiteral("2024-05-06"));
    EXPECT_EQ((DayDate{7, 3, 9}.description()), QStringLiteral("0007-03-09"));
}

TEST(DayDateTest, JsonRefusesBadTextWithTheTextQuoted) {
    EXPECT_EQ(JsonCodec<DayDate>::decode(JsonValue(QStringLiteral("2024-05-06")), {}), (DayDate{2024, 5, 6}));
    try {
        // This call must throw, or FAIL ends the test. The second argument is the path the error
        // reports, and the detail quotes the text with its leading space.
        JsonCodec<DayDate>::decode(JsonValue(QStringLiteral(" 2024-5-6")), QStringLiteral("dueDate"));
        FAIL() << "bad day decoded";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.kind(), JsonError::Kind::invalidValue);
        EXPECT_EQ(error.path(), QStringLiteral("dueDate"));
        EXPECT_EQ(error.detail(), QStringLiteral("Invalid day date ' 2024-5-6'"));
    }
}

TEST(DayDateTest, OrdersByYearMonthDay) {
    EXPECT_LT((DayDate{2023, 12, 31}), (DayDate{2024, 1, 1}));
    EXPECT_LT((DayDate{2024, 2, 9}), (DayDate{2024, 10, 1}));
    EXPECT_GE((DayDate{2024, 2, 9}), (DayDate{2024, 2, 9}));
}

TEST(DayDateTest, AddsDaysAcrossMonthEndsLeapYearsAndDaylightSaving) {
    struct Case {
        DayDate from;
        qint64 days;
        DayDate to;
    };
    // Whole calendar days are added, so the clock changes of 31 March and 27 October 2024 leave no
    // trace. 1900 is no leap year, 2000 is one. Adding zero still normalises: 31 February 2023 is
    // three days past the 28th, hence 3 March.
    const std::vector<Case> cases = {
        {{2024, 2, 28}, 1, {2024, 2, 29}},   {{2023, 2, 28}, 1, {2023, 3, 1}},
        {{2024, 3, 1}, -1, {2024, 2, 29}},   {{2023, 1, 1}, 365, {2024, 1, 1}},
        {{2024, 5, 6}, 0, {2024, 5, 6}},     {{2024, 12, 31}, 1, {2025, 1, 1}},
        {{2024, 3, 30}, 1, {2024, 3, 31}},   {{2024, 3, 31}, 1, {2024, 4, 1}},
        {{2024, 10, 26}, 2, {2024, 10, 28}}, {{2000, 2, 28}, 1, {2000, 2, 29}},
        {{1900, 2, 28}, 1, {1900, 3, 1}},    {{2023, 2, 31}, 0, {2023, 3, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.addingDays(c.days), c.to) << c.from.description().toStdString() << " + " << c.days;
    }
}

TEST(DayDateTest, AddsMonthsCappingTheDay) {
    struct Case {
        DayDate from;
        qint64 months;
        DayDate to;
    };
    // The month moves first and the day is then cut to that month's length: 31 January plus 1
    // gives 29 February 2024, not a day in March. Stepping back carries the year: January 2024
    // minus 13 months is December 2022.
    const std::vector<Case> cases = {
        {{2024, 1, 31}, 1, {2024, 2, 29}},   {{2023, 1, 31}, 1, {2023, 2, 28}},
        {{2024, 1, 15}, -1, {2023, 12, 15}}, {{2024, 1, 15}, -13, {2022, 12, 15}},
        {{2024, 2, 29}, 12, {2025, 2, 28}},  {{2024, 3, 31}, 1, {2024, 4, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.addingMonths(c.months, dayDateBerlin), c.to) << c.from.description().toStdString();
    }
    EXPECT_EQ((DayDate{2024, 12, 15}.firstOfNextMonth(dayDateBerlin)), (DayDate{2025, 1, 1}));
    EXPECT_EQ(DayDate::daysInMonth(2024, 2, dayDateBerlin), 29);
    EXPECT_EQ(DayDate::daysInMonth(2023, 2, dayDateBerlin), 28);
}

TEST(DayDateTest, InstantsFollowTheCalendarsZone) {
    // The spring-forward day in Berlin still begins at local midnight, 23:00 UTC the day before.
    const QDateTime springStart = DayDate{2024, 3, 31}.date(dayDateBerlin);
    EXPECT_EQ(springStart, QDateTime(QDate(2024, 3, 30), QTime(23, 0), QTimeZone::utc()));
    // Summer time is in force by now, so midnight is 22:00 UTC, and 31 March lasted just 23 hours
    // in Berlin.
    EXPECT_EQ((DayDate{2024, 4, 1}.date(dayDateBerlin)),
              QDateTime(QDate(2024, 3, 31), QTime(22, 0), QTimeZone::utc()));
    // The same instant is a different day in different zones.
    const QDateTime lateEvening(QDate(2024, 5, 6), QTime(22, 30), QTimeZone::utc());
    EXPECT_EQ(DayDate::fromInstant(lateEvening, dayDateBerlin), (DayDate{2024, 5, 7}));
    EXPECT_EQ(DayDate::fromInstant(lateEvening, Calendar::utc()), (DayDate{2024, 5, 6}));
    EXPECT_EQ(DayDate::fromInstant(DayDate{2024, 10, 27}.date(dayDateBerlin), dayDateBerlin),
              (DayDate{2024, 10, 27}));
    // Midnight in Tokyo is 15:00 UTC on the 26th, so the same zone must be used both ways to get
    // the 27th back.
    EXPECT_EQ(DayDate::fromInstant(DayDate{2024, 10, 27}.date(tokyo), tokyo), (DayDate{2024, 10, 27}));
}

TEST(DayDateTest, WeekdaysAndNextWeekday) {
    const DayDate monday{2024, 5, 6};
    EXPECT_EQ(monday.weekday(dayDateBerlin), Weekday::monday);
    EXPECT_EQ(monday.weekday(tokyo), Weekday::monday);
    // The search starts after the day itself, so a Monday asked for the next Monday answers seven
    // days on.
    EXPECT_EQ(monday.next(Weekday::monday, dayDateBerlin), (DayDate{2024, 5, 13}));
    EXPECT_EQ(monday.next(Weekday::tuesday, dayDateBerlin), (DayDate{2024, 5, 7}));
    EXPECT_EQ((DayDate{2024, 5, 5}.next(Weekday::monday, dayDateBerlin)), monday);
    EXPECT_EQ((DayDate{2024, 3, 30}.next(Weekday::sunday, dayDateBerlin)), (DayDate{2024, 3, 31}));
    // Raw weekdays count from 1 for Sunday; 0 and 8 are refused rather than wrapped round.
    EXPECT_FALSE(weekdayFromRaw(0));
    EXPECT_FALSE(weekdayFromRaw(8));
    EXPECT_EQ(weekdayFromRaw(1), Weekday::sunday);
}
