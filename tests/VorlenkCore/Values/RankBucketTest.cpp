#include "VorlenkCore/Values/RankBucket.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace vorlenk;

TEST(RankBucketTest, ReadsHeaderValues) {
    struct Case {
        std::optional<QString> header;
        std::optional<RankBucket> expected;
    };
    const std::vector<Case> cases{
        {QStringLiteral(" 1 "), RankBucket::one},
        {QStringLiteral("\t2\u00a0"), RankBucket::two},
        {QStringLiteral("0"), RankBucket::zero},
        {QStringLiteral("1\n"), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("01"), std::nullopt},
        {QStringLiteral("3"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rankBucketFromHeader(c.header), c.expected) << c.header.value_or("<none>").toStdString();
}

TEST(RankBucketTest, RawTextsAndNeighboursWrap) {
    for (RankBucket bucket : allRankBuckets) {
        EXPECT_EQ(rankBucketFromRaw(toRaw(bucket)), bucket);
        EXPECT_EQ(previous(next(bucket)), bucket);
    }
    EXPECT_EQ(next(RankBucket::two), RankBucket::zero);
    EXPECT_EQ(previous(RankBucket::zero), RankBucket::two);
    EXPECT_EQ(rankBucketFromRaw(u"a"), std::nullopt);
}
