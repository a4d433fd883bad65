/*
 * Checks how the text of a data generation is turned into a number or refused, and the name of the
 * header that goes with it.
 */
#include "VorlenkCore/Sync/DataGeneration.h"

#include <gtest/gtest.h>

using namespace vorlenk;

TEST(DataGenerationTest, ReadsPlainDigitsTrimmedOfBlanksOnly) {
    // Blanks around the digits are dropped, the no-break space U+00A0 and the em space U+2003
    // included, but a line end is refused. 9223372036854775807 is the largest qint64; one more
    // gives no value instead of wrapping round.
    const struct {
        std::optional<QString> text;
        std::optional<qint64> value;
    } cases[]{
        {QStringLiteral(" 42\t"), 42},
        {QStringLiteral("042"), 42},
        {QStringLiteral("0"), 0},
        {QString(QChar(0x00A0)) + QStringLiteral("7") + QChar(0x2003), 7},
        {QStringLiteral("9223372036854775807"), 9223372036854775807LL},
        {QStringLiteral("9223372036854775808"), std::nullopt},
        {QStringLiteral("99999999999999999999"), std::nullopt},
        {QStringLiteral(""), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("4 2"), std::nullopt},
        {QStringLiteral("-1"), std::nullopt},
        {QStringLiteral("+5"), std::nullopt},
        {QStringLiteral("42\n"), std::nullopt},
        {QStringLiteral("42\r\n"), std::nullopt},
        {QStringLiteral("4a"), std::nullopt},
        {QString::fromUtf8("\xd9\xa4\xd9\xa2"), std::nullopt}, // Arabic-Indic digits
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataGeneration::parse(c.text), c.value)
            << c.text.value_or(QStringLiteral("<none>")).toStdString();
    EXPECT_EQ(DataGeneration::header, QStringLiteral("x-vorlenk-data-generation"));
}
