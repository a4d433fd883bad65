#pragma once

#include <QString>
#include <array>
#include <optional>

namespace vorlenk {

// The digit in front of a rank. Every rank of a lower bucket sorts before every rank of a higher one;
// the server reports its rank epoch with the same digit.
enum class RankBucket { zero, one, two };

inline constexpr std::array<RankBucket, 3> allRankBuckets{RankBucket::zero, RankBucket::one, RankBucket::two};

QString toRaw(RankBucket bucket);
// Exactly "0", "1" or "2".
std::optional<RankBucket> rankBucketFromRaw(QStringView raw);
// A header value: blanks (tab and Unicode space separators, not line breaks) trimmed at both ends first.
std::optional<RankBucket> rankBucketFromHeader(const std::optional<QString>& header);
// Both wrap around.
RankBucket next(RankBucket bucket);
RankBucket previous(RankBucket bucket);

} // namespace vorlenk
