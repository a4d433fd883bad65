/*
 * Checks the rank text, a bucket, a bar and base-36 digits, from parsing through ordering, hashing
 * and JSON. fromRaw validates and trims trailing zeros, and the comparisons and hashes rest on
 * that trimmed form. Fixed cases pin the rules one by one; the last test then compares random
 * ranks pairwise with their plain texts.
 */
#include "VorlenkCore/Values/LexoRank.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace vorlenk;

namespace {

// An absent input is a case of its own, since fromRaw takes an optional and returns none for it.
struct ValidationCase {
    std::optional<QString> input;
    std::optional<QString> expected; // normalised text, or none when rejected
};

QString digitsOf(int count, QChar digit) {
    return QString(count, digit);
}

} // namespace

TEST(LexoRankTest, ValidatesAndNormalises) {
    // 252 times a plus a final 1 makes 253 digits, the longest accepted rank. Ending in 1 keeps
    // trimming from shortening it.
    const QString longest = QStringLiteral("0|") + digitsOf(252, u'a') + u'1';
    // Buckets run from 0 to 2 and digits are lower-case. Trailing zeros are cut but leading ones
    // stay, so 0|a00 becomes 0|a while 1|0001 is unchanged. A rank of zeros alone would be left
    // without digits and is refused. The length limit applies after trimming: longest with 40 more
    // zeros passes, while 254 digits ending in 1 fail.
    const std::vector<ValidationCase> cases{
        {QStringLiteral("0|a"), QStringLiteral("0|a")},
        {QStringLiteral("0|a00"), QStringLiteral("0|a")},
        {QStringLiteral("2|z9"), QStringLiteral("2|z9")},
        {QStringLiteral("1|0001"), QStringLiteral("1|0001")},
        {longest, longest},
        {longest + digitsOf(40, u'0'), longest},
        {std::nullopt, std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("0"), std::nullopt},
        {QStringLiteral("0|"), std::nullopt},
        {QStringLiteral("0|0"), std::nullopt},
        {QStringLiteral("0|000"), std::nullopt},
        {QStringLiteral("3|a"), std::nullopt},
        {QStringLiteral("0|A"), std::nullopt},
        {QStringLiteral("0a|b"), std::nullopt},
        {QStringLiteral("0||a"), std::nullopt},
        {QStringLiteral(" 0|a"), std::nullopt},
        {QStringLiteral("0|a "), std::nullopt},
        {QStringLiteral("0|-a"), std::nullopt},
        {QStringLiteral("0|\u00e9"), std::nullopt},
        {QStringLiteral("0|") + digitsOf(253, u'a') + u'1', std::nullopt},
    };
    for (const auto& c : cases) {
        const auto rank = LexoRank::fromRaw(c.input);
        // Once this holds, a parsed rank implies an expected text, so the dereference below is
        // valid.
        ASSERT_EQ(rank.has_value(), c.expected.has_value()) << c.input.value_or("<none>").toStdString();
        if (rank) {
            EXPECT_EQ(rank->rawValue(), *c.expected);
        }
    }
}

TEST(LexoRankTest, EqualAfterNormalisationHashAlike) {
    const auto a = LexoRank::fromRaw(QStringLiteral("0|a"));
    const auto a0 = LexoRank::fromRaw(QStringLiteral("0|a0"));
    ASSERT_TRUE(a && a0);
    EXPECT_EQ(*a, *a0);
    // Qt containers use qHash and the standard ones std::hash, so both have to agree with
    // equality.
    EXPECT_EQ(qHash(*a), qHash(*a0));
    EXPECT_EQ(std::hash<LexoRank>{}(*a), std::hash<LexoRank>{}(*a0));
}

TEST(LexoRankTest, OrdersByBytesPrefixFirstAndBucketFirst) {
    // Dereferences without a check, so pass it valid ranks only.
    const auto r = [](const char* text) { return *LexoRank::fromRaw(QString::fromLatin1(text)); };
    // The bucket decides first, so even 0|zzzz sorts before 1|0001. Within a bucket a prefix comes
    // before its extensions, and digits come before letters.
    EXPECT_LT(r("0|zzzz"), r("1|0001"));
    EXPECT_LT(r("0|a"), r("0|a1"));
    EXPECT_LT(r("0|a1"), r("0|b"));
    EXPECT_LT(r("0|9"), r("0|a"));
    EXPECT_GE(r("0|b"), r("0|b"));
    EXPECT_GT(r("2|0001"), r("1|z"));
    EXPECT_EQ(r("1|a").bucket(), RankBucket::one);
    EXPECT_EQ(r("1|a").digits(), u"a");
}

TEST(LexoRankTest, CompareSortsAbsentLast) {
    const std::optional<LexoRank> none;
    const auto a = LexoRank::fromRaw(QStringLiteral("0|a"));
    const auto b = LexoRank::fromRaw(QStringLiteral("0|b"));
    EXPECT_EQ(LexoRank::compare(none, none), 0);
    // Absent counts as greater than any rank, which puts items without a rank at the end of an
    // ascending sort.
    EXPECT_EQ(LexoRank::compare(none, a), 1);
    EXPECT_EQ(LexoRank::compare(a, none), -1);
    EXPECT_EQ(LexoRank::compare(a, a), 0);
    EXPECT_EQ(LexoRank::compare(a, b), -1);
    EXPECT_EQ(LexoRank::compare(b, a), 1);
}

TEST(LexoRankTest, JsonRoundTripValidates) {
    // Decoding goes through the same normalisation, so the trailing zero of 0|b0 is gone.
    EXPECT_EQ(JsonCodec<LexoRank>::decode(JsonValue(QStringLiteral("0|b0")), "order").rawValue(),
              QStringLiteral("0|b"));
    EXPECT_EQ(JsonCodec<LexoRank>::encode(LexoRank{QStringLiteral("1|x")}), JsonValue(QStringLiteral("1|x")));
    try {
        JsonCodec<LexoRank>::decode(JsonValue(QStringLiteral("0|B")), "order");
        FAIL() << "decoded a malformed rank";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.kind(), JsonError::Kind::invalidValue);
        // The detail carries the refused text alone; the path is kept separately and checked next.
        EXPECT_EQ(error.detail(), QStringLiteral("Not a rank: 0|B"));
        EXPECT_EQ(error.path(), QStringLiteral("order"));
    }
    EXPECT_THROW(JsonCodec<LexoRank>::decode(JsonValue(3), "order"), JsonError);
}

TEST(LexoRankTest, RandomRanksOrderAndMatchAsTheirTextsDo) {
    // Short ranks are held inline and long ones in a block: both must order, match and hash as their
    // texts, read back unchanged, and stay themselves through copies, moves and an optional.
    QRandomGenerator random(61);
    const QString digits = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz");
    const auto randomText = [&] {
        // The upper bound is exclusive: about half the texts get 1 to 29 digits, the rest 1 to
        // maxDigits, which reaches both ways of storage.
        const int length =
            random.bounded(2) ? random.bounded(1, 30) : random.bounded(1, LexoRank::maxDigits + 1);
        QString text = QString::number(random.bounded(3)) + u'|';
        // Three draws in four pick from 0, 1 and 2, so ranks often share a prefix or end in zeros,
        // where ordering and trimming are easiest to get wrong.
        for (int i = 0; i < length; ++i)
            text += digits[random.bounded(random.bounded(4) ? 3 : 36)];
        return text;
    };
    std::vector<std::pair<QString, LexoRank>> ranks;
    // Counts accepted ranks, not attempts, because a text of zeros alone is refused.
    while (ranks.size() < 300) {
        const QString text = randomText();
        if (const auto rank = LexoRank::fromRaw(text)) {
            // Normalising may only cut from the end, so the result must be a prefix of the source
            // text.
            EXPECT_TRUE(text.startsWith(rank->rawValue())) << text.toStdString();
            ranks.emplace_back(rank->rawValue(), *rank);
        }
    }
    for (const auto& [textA, a] : ranks) {
        EXPECT_EQ(a.text(), textA);
        EXPECT_EQ(LexoRank::fromRaw(a.rawValue()), a);
        // Passes the value through a copy, a move and an optional, and compares the end result
        // with the text noted at the start.
        const LexoRank copy = a;
        LexoRank moved = copy;
        const LexoRank taken = std::move(moved);
        const CompactOptional<LexoRank> held = taken;
        EXPECT_TRUE(held.has_value());
        EXPECT_EQ(*held, a);
        EXPECT_EQ(held->rawValue(), textA);
        // Each rank also meets itself, so the equal branch with its hash check is certain to run.
        for (const auto& [textB, b] : ranks) {
            // Rank texts are plain ASCII, so a case-sensitive QString comparison gives the byte
            // order that ranks must follow.
            const int byText = QString::compare(textA, textB, Qt::CaseSensitive);
            EXPECT_EQ((a <=> b) < 0, byText < 0) << textA.toStdString() << " " << textB.toStdString();
            EXPECT_EQ(a == b, byText == 0) << textA.toStdString() << " " << textB.toStdString();
            // Here compare takes pointers. QString::compare promises only a sign, so its result is
            // reduced to -1, 0 or 1 first.
            EXPECT_EQ(LexoRank::compare(&a, &b), byText < 0 ? -1 : (byText > 0 ? 1 : 0));
            if (a == b) {
                EXPECT_EQ(qHash(a), qHash(b));
            }
        }
    }
}
