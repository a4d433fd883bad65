/*
 * Exercises rank texts, which hold a bucket, a bar and digits. The digits compare like places
 * after a point, so trailing zeros carry no weight, and a higher bucket outranks them whatever
 * they are. Malformed text surfaces as a RankError, and compareUtf8 is tested apart from ranks.
 */
#include "VorlenkCore/Ranks/RankText.h"

#include "VorlenkCore/Ranks/RankError.h"

#include <gtest/gtest.h>
#include <vector>

using namespace vorlenk;

TEST(RankTextTest, ComparesDigitsByFractionValue) {
    struct Case {
        QString a;
        QString b;
        int expected;
    };
    const std::vector<Case> cases{
        {"a", "a000", 0}, {"a", "a001", -1}, {"b", "a", 1}, {"9", "a", -1},
        {"a1", "a", 1},   {"", "0", 0},      {"", "1", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareRankDigits(c.a, c.b), c.expected)
            << c.a.toStdString() << " vs " << c.b.toStdString();
        // Swapping the arguments must flip the sign exactly: "9" against "a" gives -1, and the
        // reverse gives 1.
        EXPECT_EQ(compareRankDigits(c.b, c.a), -c.expected);
    }
}

TEST(RankTextTest, ComparesTextsBucketFirst) {
    EXPECT_EQ(compareRankTexts("1|0001", "0|zzzz"), 1);
    EXPECT_EQ(compareRankTexts("0|a", "0|a00"), 0);
    EXPECT_EQ(compareRankTexts("0|a", "0|a1"), -1);
}

TEST(RankTextTest, ParseSplitsAndRejectsWithQuotedText) {
    EXPECT_EQ(parseRank("2|b00"), (ParsedRank{RankBucket::two, "b"}));
    try {
        parseRank("0|\"x");
        FAIL() << "parsed a malformed rank";
    } catch (const RankError& error) {
        EXPECT_EQ(error.code, RankError::Code::invalidRank);
        EXPECT_EQ(error.message, QStringLiteral("Not a rank: \"0|\\\"x\""));
        EXPECT_STREQ(error.what(), "invalidRank: Not a rank: \"0|\\\"x\"");
    }
    // The first text is validated first.
    try {
        compareRankTexts("bad1", "bad2");
        FAIL();
    } catch (const RankError& error) {
        EXPECT_EQ(error.message, QStringLiteral("Not a rank: \"bad1\""));
    }
}

TEST(RankTextTest, Utf8OrderIsCodePointOrder) {
    // U+FF21 is three UTF-8 bytes; U+1F600 is four and starts with a higher byte.
    const QString fullwidth = QString(QChar(0xFF21));
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // Comparing UTF-16 units would reverse this result: the emoji starts with surrogate 0xD83D,
    // below 0xFF21. In UTF-8 the first bytes are 0xEF and 0xF0, so the emoji comes last.
    EXPECT_LT(compareUtf8(fullwidth, emoji), 0);
    EXPECT_GT(compareUtf8(emoji, fullwidth), 0);
    EXPECT_LT(compareUtf8(u"Z", u"a"), 0);
    EXPECT_LT(compareUtf8(u"ab", u"abc"), 0);
    EXPECT_EQ(compareUtf8(u"abc", u"abc"), 0);
    EXPECT_EQ(compareUtf8(fullwidth, emoji) < 0, fullwidth.toUtf8() < emoji.toUtf8());
}
