/*
 * Maps buckets to their digits and back through one table, and steps through them in a ring of
 * three where next and previous undo each other.
 */
#include "VorlenkCore/Values/RankBucket.h"

#include "Platform/Text/TextBlanks.h"
#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<RankBucket, 3> rankBucketTexts{{
    {RankBucket::zero, u"0"},
    {RankBucket::one, u"1"},
    {RankBucket::two, u"2"},
}};

} // namespace

QString toRaw(RankBucket bucket) {
    return rawOf(rankBucketTexts, bucket);
}

std::optional<RankBucket> rankBucketFromRaw(QStringView raw) {
    return fromRawOf(rankBucketTexts, raw);
}

std::optional<RankBucket> rankBucketFromHeader(const std::optional<QString>& header) {
    if (!header)
        return std::nullopt;
    // Only the ends are trimmed, so " 1 " reads as one, while "1 2" gives none.
    return rankBucketFromRaw(trimmedBlanks(*header));
}

RankBucket next(RankBucket bucket) {
    switch (bucket) {
    case RankBucket::zero:
        return RankBucket::one;
    case RankBucket::one:
        return RankBucket::two;
    case RankBucket::two:
        return RankBucket::zero;
    }
    // Reached only by a value outside the three enumerators, as every named case returns above.
    return RankBucket::zero;
}

RankBucket previous(RankBucket bucket) {
    switch (bucket) {
    case RankBucket::zero:
        return RankBucket::two;
    case RankBucket::one:
        return RankBucket::zero;
    case RankBucket::two:
        return RankBucket::one;
    }
    return RankBucket::zero;
}

} // namespace vorlenk
