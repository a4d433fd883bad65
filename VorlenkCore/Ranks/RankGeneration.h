#pragma once

#include "VorlenkCore/Ranks/RankGap.h"
#include "VorlenkCore/Ranks/RankSplay.h"
#include "VorlenkCore/Ranks/RankUnits.h"
#include "VorlenkCore/Values/RankBucket.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace vorlenk {

struct GeneratedRanks {
    // Ascending, strictly inside the gap.
    QStringList ranks;
    // An open end of the rank space is nearly used up: the server should rebalance.
    bool exhaustedOpenSide = false;

    bool operator==(const GeneratedRanks&) const = default;
};

// `count` new rank texts strictly between `after` and `before` (either may be none), evenly spaced and,
// with a random splay, each moved by at most 5 % of the spacing. `bucket` is used only when both bounds
// are none. Throws RankContractFault (count outside 1..2^32-2, precision limit), RankError (invalidRank,
// bucketMismatch, emptyGap) and RankGenerationError (the gap needs more digits than a rank may hold).
GeneratedRanks generateRanks(const std::optional<QString>& after, const std::optional<QString>& before,
                             std::int64_t count, const RankSplay& splay, RankBucket bucket);

// The units of a digit text at precision p: its value times 36^(p - digit count).
RankUnits rankUnits(QStringView digits, int precision);
// Units 0 < u < 36^p written as exactly p digits, trailing zeros dropped.
QString rankDigits(const RankUnits& units, int precision);

struct RankSpacing {
    int precision;
    RankUnits lower;
    RankUnits upper;
    RankUnits step;
};

// The smallest precision at which each of `slotCount` steps is at least 360 units (jitter of at least 18).
RankSpacing planRankSpacing(RankGap mode, const std::optional<QString>& lowerDigits,
                            const std::optional<QString>& upperDigits, std::uint32_t slotCount);

// Uniform in [0, 2 * amplitude].
RankUnits rankJitter(const RankUnits& amplitude, RankRandomSource& source);

} // namespace vorlenk
