/*
 * Checks the conversion between day text and DayDate in both directions. Reading looks at the
 * first ten characters only and gives nothing when they do not form a day.
 */
#include "VorlenkCore/Wire/WireMapping.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(WireDayTest, ReadsTheFirstTenCharacters) {
    // The day number is checked against 31, not against the month, so 2024-02-30 is read while
    // 2024-02-32 is refused. Text after the tenth character is ignored, but a leading space shifts
    // the digits and fails.
    const struct {
        std::optional<QString> text;
        std::optional<DayDate> expected;
    } cases[] = {
        {QStringLiteral("2024-03-07"), DayDate{2024, 3, 7}},
        {QStringLiteral("2024-03-07T23:30:00Z"), DayDate{2024, 3, 7}},
        {QStringLiteral("2024-03-07 and more words"), DayDate{2024, 3, 7}},
        {QStringLiteral("2024-03-07 "), DayDate{2024, 3, 7}},
        {QStringLiteral(" 2024-03-07"), std::nullopt},
        {QStringLiteral("2024-3-7"), std::nullopt},
        {QStringLiteral("2024/03/07"), std::nullopt},
        {QStringLiteral("2024-13-01"), std::nullopt},
        {QStringLiteral("2024-03-7x"), std::nullopt},
        {QStringLiteral("2024-02-30"), DayDate{2024, 2, 30}},
        {QStringLiteral("2024-02-32"), std::nullopt},
        {QStringLiteral("2024-03-0"), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WireMapping::day(c.text), c.expected)
            << c.text.value_or(QStringLiteral("<absent>")).toStdString();
    }
}

TEST(WireDayTest, WritesZeroPaddedDays) {
    // The year is padded to four digits, so 987 becomes 0987 and the text can be read back.
    EXPECT_EQ(WireMapping::wireDay(DayDate{987, 3, 7}), QStringLiteral("0987-03-07"));
    EXPECT_EQ(WireMapping::wireDay(DayDate{2024, 12, 31}), QStringLiteral("2024-12-31"));
    EXPECT_EQ(WireMapping::wireDay(std::nullopt), std::nullopt);
}
