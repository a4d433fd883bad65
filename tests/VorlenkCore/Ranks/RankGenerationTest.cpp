/*
 * Checks generateRanks, which makes ordered ranks between two bounds, either of which may be
 * absent. A rank is a bucket digit, a bar and base-36 digits read like a fraction, so a further
 * digit makes room between neighbours. Exact results are tested with splay off; with random splay
 * the tests look at order, distance and validity over long series of inserts. The last tests turn
 * to the arithmetic beneath, RankUnits and rankJitter.
 */
#include "VorlenkCore/Ranks/RankGeneration.h"

#include "VorlenkCore/Ranks/RankContractFault.h"
#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankGenerationError.h"
#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <vector>

using namespace vorlenk;

namespace {

const RankSplay off = RankSplayOff{};

// Every call makes a new source that starts at the seed. A test that keeps one splay for many
// inserts goes on drawing from the same source.
RankSplay seeded(std::uint64_t seed) {
    return RankSplayRandom{std::make_shared<SeededRankRandomSource>(seed)};
}

// A null pointer stands for an open side, which lets the table use plain literals.
std::optional<QString> text(const char* value) {
    return value ? std::optional(QString::fromLatin1(value)) : std::nullopt;
}

} // namespace

TEST(RankGenerationTest, WorkedResultsWithoutSplay) {
    struct Case {
        const char* after;
        const char* before;
        int count;
        QStringList expected;
        bool exhausted;
    };
    // Digits run from 0 to 9 and then a to z, so i is 18. Between a and b, three ranks split 36
    // two-digit units into four steps of 9: a9, ai, ar. Beside an open side the first rank is half
    // a step from the bound and the others a full step apart, as in hz00i and hz01i, 36 five-digit
    // units. Above zzzz only 36 such units remain, too few for 18 + 36, so two ranks split them in
    // thirds, c and o, and the flag is set.
    const std::vector<Case> cases{
        {nullptr, nullptr, 1, {"0|hz"}, false},
        {nullptr, nullptr, 3, {"0|hyzzi", "0|hz", "0|hz00i"}, false},
        {"0|a", "0|b", 1, {"0|ai"}, false},
        {"0|a", "0|b", 3, {"0|a9", "0|ai", "0|ar"}, false},
        {"0|a", "0|a1", 1, {"0|a0i"}, false},
        {"0|hz", nullptr, 3, {"0|hz00i", "0|hz01i", "0|hz02i"}, false},
        {nullptr, "0|hz", 2, {"0|hyzyi", "0|hyzzi"}, false},
        {"0|zzzz", nullptr, 1, {"0|zzzzi"}, false},
        {"0|zzzz", nullptr, 2, {"0|zzzzc", "0|zzzzo"}, true},
        {nullptr, "0|00001", 1, {"0|00000i"}, true},
        {"1|hz", nullptr, 1, {"1|hz00i"}, false},
    };
    for (const auto& c : cases) {
        const GeneratedRanks result =
            generateRanks(text(c.after), text(c.before), c.count, off, RankBucket::zero);
        EXPECT_EQ(result.ranks, c.expected)
            << (c.after ? c.after : "-") << " .. " << (c.before ? c.before : "-");
        EXPECT_EQ(result.exhaustedOpenSide, c.exhausted) << (c.after ? c.after : "-");
    }
}

TEST(RankGenerationTest, BucketArgumentOnlyForAnEmptySpace) {
    EXPECT_EQ(generateRanks(std::nullopt, std::nullopt, 1, off, RankBucket::one).ranks, QStringList{"1|hz"});
    // The first character of a rank is its bucket digit: the bound's 0 wins over the bucket passed
    // in.
    EXPECT_EQ(generateRanks(text("0|a"), std::nullopt, 1, off, RankBucket::two).ranks.front().front(), u'0');
}

TEST(RankGenerationTest, RefusesBadRequestsInOrder) {
    struct Case {
        std::optional<QString> after;
        std::optional<QString> before;
        std::int64_t count;
        std::optional<RankError::Code> code; // none: a contract fault
        QString message;
    };
    // Rows with several faults fix the order of the tests: count, lower bound, upper bound,
    // buckets, then gap. The last row has its digits reversed too, yet reports the buckets. The
    // bounds a and a0 leave no gap because a trailing zero adds nothing to a fraction.
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, 0, std::nullopt, "Cannot generate 0 ranks"},
        {std::nullopt, std::nullopt, 4294967295LL, std::nullopt, "Cannot generate 4294967295 ranks"},
        {"bad", "worse", 0, std::nullopt, "Cannot generate 0 ranks"},
        {"bad", "worse", 1, RankError::Code::invalidRank, "Not a rank: \"bad\""},
        {"0|a", "worse", 1, RankError::Code::invalidRank, "Not a rank: \"worse\""},
        {"0|b", "0|a", 1, RankError::Code::emptyGap, "No gap between 0|b and 0|a"},
        {"0|a", "0|a0", 1, RankError::Code::emptyGap, "No gap between 0|a and 0|a0"},
        {"1|a", "0|b", 1, RankError::Code::bucketMismatch, "Bounds in different buckets: 1|a, 0|b"},
        {"1|b", "0|a", 1, RankError::Code::bucketMismatch, "Bounds in different buckets: 1|b, 0|a"},
    };
    for (const auto& c : cases) {
        try {
            generateRanks(c.after, c.before, c.count, off, RankBucket::zero);
            ADD_FAILURE() << "accepted " << c.message.toStdString();
        } catch (const RankError& error) {
            // This has to be an ASSERT, since the next line reads the optional.
            ASSERT_TRUE(c.code.has_value()) << error.what();
            EXPECT_EQ(error.code, *c.code);
            EXPECT_EQ(error.message, c.message);
        } catch (const RankContractFault& fault) {
            EXPECT_FALSE(c.code.has_value()) << fault.what();
            EXPECT_EQ(fault.message, c.message);
        }
    }
}

TEST(RankGenerationTest, LargestCountPassesTheCountTest) {
    // It gets past the count test to the bound check.
    try {
        // The bad bound ends the call before it would have to produce over four billion ranks.
        generateRanks(text("bad"), std::nullopt, 4294967294LL, off, RankBucket::zero);
        FAIL();
    } catch (const RankError& error) {
        EXPECT_EQ(error.code, RankError::Code::invalidRank);
    }
    // Nine digits give 36^8 units between a and b, about 656 for each of 4294967296 steps. Eight
    // digits would leave about 18, below 360.
    const RankSpacing spacing = planRankSpacing(RankGap::closed, QString("a"), QString("b"), 4294967295u);
    EXPECT_GE(spacing.step, RankUnits(360));
    EXPECT_EQ(spacing.precision, 9);
}

TEST(RankGenerationTest, SplayStaysWithinFivePercentOfTheStep) {
    const QStringList exact = generateRanks(text("0|a"), text("0|b"), 3, off, RankBucket::zero).ranks;
    // At four digits the gap from a to b is 36^3 = 46656 units. Three ranks make four steps of
    // 11664, and five percent of that is 583.2, cut to 583.
    const RankUnits amplitude(583);
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        const QStringList jittered =
            generateRanks(text("0|a"), text("0|b"), 3, seeded(seed), RankBucket::zero).ranks;
        ASSERT_EQ(jittered.size(), 3);
        QString previous = "0|a";
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(compareRankTexts(previous, jittered[i]), -1);
            // Both ranks are read at the same precision of four digits, as units of different
            // precision cannot be compared.
            const RankUnits a = rankUnits(parseRank(jittered[i]).digits, 4);
            const RankUnits b = rankUnits(parseRank(exact[i]).digits, 4);
            EXPECT_LE(a > b ? a - b : b - a, amplitude);
            previous = jittered[i];
        }
        EXPECT_EQ(compareRankTexts(previous, "0|b"), -1);
    }
}

TEST(RankGenerationTest, SameSeedSameRanks) {
    // Each call needs a source of its own; a shared one would have moved on after the first.
    const auto first = generateRanks(text("0|a"), text("0|c"), 5, seeded(42), RankBucket::zero);
    const auto second = generateRanks(text("0|a"), text("0|c"), 5, seeded(42), RankBucket::zero);
    EXPECT_EQ(first, second);
}

TEST(RankGenerationTest, RepeatedInsertsJustAboveALowerBoundHalveTheGap) {
    QString upper = "0|b";
    QStringList produced;
    for (int i = 0; i < 5; ++i) {
        upper = generateRanks(text("0|a"), upper, 1, off, RankBucket::zero).ranks.front();
        produced << upper;
    }
    // Counted in two-digit units above a, the results are 18 (i), 9, and 4.5, which needs a third
    // digit: 4i. That is 162 three-digit units, whose half, 81, is 2 * 36 + 9, so 29. Half of
    // that, 40.5, is 14i.
    EXPECT_EQ(produced, (QStringList{"0|ai", "0|a9", "0|a4i", "0|a29", "0|a14i"}));
}

// Inserting again and again into one gap grows the precision; every result stays strictly ordered and
// valid until the gap needs more digits than a rank may hold, which is refused instead of returned.
TEST(RankGenerationTest, ManyInsertsIntoOneGapStayOrderedThenRefuse) {
    for (const bool towardsLower : {true, false}) {
        QString lower = "0|a";
        QString upper = "0|b";
        const RankSplay splay = seeded(7);
        int inserted = 0;
        try {
            // The exception must end this loop; 2000 is only a cap. Each insert roughly halves the
            // gap, so one more digit lasts for about five inserts.
            for (int i = 0; i < 2000; ++i) {
                const QString rank = generateRanks(lower, upper, 1, splay, RankBucket::zero).ranks.front();
                ASSERT_TRUE(LexoRank::fromRaw(rank).has_value()) << rank.toStdString();
                // The text must come back unchanged, so the generator may not return a form that
                // LexoRank would rewrite.
                ASSERT_EQ(LexoRank::fromRaw(rank)->rawValue(), rank);
                ASSERT_EQ(compareRankTexts(lower, rank), -1);
                ASSERT_EQ(compareRankTexts(rank, upper), -1);
                (towardsLower ? upper : lower) = rank;
                ++inserted;
            }
            FAIL() << "the gap never ran out";
        } catch (const RankGenerationError& error) {
            EXPECT_GT(inserted, 300);
            EXPECT_LE(lower.size(), LexoRank::maxLength);
            EXPECT_LE(upper.size(), LexoRank::maxLength);
        }
    }
}

TEST(RankGenerationTest, RefusesAGapNeedingTooManyDigits) {
    // Each text has 2 + 252 + 1 = 255 characters, and the two differ by one in the last digit, so
    // a rank between them would need a further digit.
    const QString longest = "0|" + QString(252, u'a') + u'1';
    const QString next = "0|" + QString(252, u'a') + u'2';
    ASSERT_TRUE(LexoRank::fromRaw(longest) && LexoRank::fromRaw(next));
    EXPECT_THROW(generateRanks(longest, next, 1, off, RankBucket::zero), RankGenerationError);
    // Appending after the longest rank still fits: open sides space at the bound's own precision.
    const QString after = generateRanks(longest, std::nullopt, 1, off, RankBucket::zero).ranks.front();
    EXPECT_TRUE(LexoRank::fromRaw(after).has_value());
    EXPECT_EQ(compareRankTexts(longest, after), -1);
}

// Any mix of inserts before, after and between existing ranks keeps one strict order.
TEST(RankGenerationTest, RandomInsertsKeepAStrictOrder) {
    std::mt19937_64 engine(20240601);
    const RankSplay splay = seeded(99);
    QStringList ranks = generateRanks(std::nullopt, std::nullopt, 3, splay, RankBucket::zero).ranks;
    for (int i = 0; i < 1500; ++i) {
        // Both ends are included: slot 0 leaves the lower side open, and a slot equal to the size
        // leaves the upper side open.
        const auto slot = std::uniform_int_distribution<qsizetype>(0, ranks.size())(engine);
        const auto count = std::uniform_int_distribution<int>(1, 4)(engine);
        const std::optional<QString> lower = slot > 0 ? std::optional(ranks[slot - 1]) : std::nullopt;
        const std::optional<QString> upper = slot < ranks.size() ? std::optional(ranks[slot]) : std::nullopt;
        const QStringList fresh = generateRanks(lower, upper, count, splay, RankBucket::zero).ranks;
        ASSERT_EQ(fresh.size(), count);
        // The new ranks are in ascending order, so adding k to the slot keeps the list sorted.
        for (qsizetype k = 0; k < fresh.size(); ++k)
            ranks.insert(slot + k, fresh[k]);
    }
    for (qsizetype i = 1; i < ranks.size(); ++i) {
        ASSERT_EQ(compareRankTexts(ranks[i - 1], ranks[i]), -1) << i;
        // Byte order of the texts is the same order.
        ASSERT_LT(ranks[i - 1], ranks[i]);
    }
}

TEST(RankGenerationTest, UnitsConvertBothWays) {
    // Digits are filled up with zeros on the right to the precision, so "1" at 3 is 36^2 = 1296.
    // The way back drops trailing zeros but keeps leading ones.
    EXPECT_EQ(rankUnits(u"hz", 2), RankUnits(17 * 36 + 35));
    EXPECT_EQ(rankUnits(u"1", 3), RankUnits(1296));
    EXPECT_EQ(rankDigits(RankUnits(1296), 3), QStringLiteral("1"));
    EXPECT_EQ(rankDigits(rankUnits(u"0a0b", 9), 9), QStringLiteral("0a0b"));
    // More digits than the precision are refused, and so are units of 0 or of 36^precision,
    // because both ends of the range are excluded.
    EXPECT_THROW(rankUnits(u"abc", 2), RankContractFault);
    EXPECT_THROW(rankDigits(RankUnits(), 2), RankContractFault);
    try {
        rankDigits(RankUnits::powerOf36(2), 2);
        FAIL();
    } catch (const RankContractFault& fault) {
        EXPECT_EQ(fault.message, QStringLiteral("Units 1296 outside (0, 36^2)"));
    }
    // 36^13 no longer fits in 64 bits, so these lines need more than one machine word.
    EXPECT_EQ(RankUnits::powerOf36(13).decimalText(), QStringLiteral("170581728179578208256"));
    EXPECT_EQ((RankUnits::powerOf36(13) - RankUnits(1) + RankUnits(1)), RankUnits::powerOf36(13));
    // 64-bit factors carry into the next limb; shifts drop whole limbs and bits.
    EXPECT_EQ((RankUnits(0xFFFFFFFFu) * std::uint64_t(0x100000001ull)).decimalText(),
              QStringLiteral("18446744073709551615"));
    EXPECT_EQ((RankUnits::powerOf36(13) * std::uint64_t(1ull << 40)) >> 40, RankUnits::powerOf36(13));
    // A shift by 64 must give zero here, whereas on a built-in 64-bit integer it is undefined.
    EXPECT_EQ(RankUnits(5) >> 64, RankUnits());
}

TEST(RankGenerationTest, JitterCoversItsRange) {
    SeededRankRandomSource source(3);
    const RankUnits amplitude(2);
    // The jitter is an offset from 0 to twice the amplitude, so an amplitude of 2 has five
    // possible values, 0 to 4.
    std::vector<bool> seen(5, false);
    for (int i = 0; i < 200; ++i) {
        const RankUnits j = rankJitter(amplitude, source);
        // Stopping here on a larger value also keeps the index below inside the vector.
        ASSERT_LE(j, RankUnits(4));
        seen[std::size_t(j.toDigitValues(1).front())] = true;
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));
    // With no amplitude the only possible offset is zero.
    EXPECT_EQ(rankJitter(RankUnits(), source), RankUnits());
}
