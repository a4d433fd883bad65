#include "VorlenkCore/Values/RankBucket.h"

#include "Platform/Text/TextBlanks.h"

namespace vorlenk {

QString toRaw(RankBucket bucket) {
    switch (bucket) {
    case RankBucket::zero:
        return QStringLiteral("0");
    case RankBucket::one:
        return QStringLiteral("1");
    case RankBucket::two:
        return QStringLiteral("2");
    }
    return {};
}

std::optional<RankBucket> rankBucketFromRaw(QStringView raw) {
    if (raw == u"0")
        return RankBucket::zero;
    if (raw == u"1")
        return RankBucket::one;
    if (raw == u"2")
        return RankBucket::two;
    return std::nullopt;
}

std::optional<RankBucket> rankBucketFromHeader(const std::optional<QString>& header) {
    if (!header)
        return std::nullopt;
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
