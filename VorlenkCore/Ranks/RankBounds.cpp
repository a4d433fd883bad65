/*
 * Chooses the gap in which a new rank is to be placed, from optional bounds and the ranks already
 * in use. Both bounds are validated first, then the lower one takes precedence, and the sequence
 * narrows the gap to its nearest neighbour.
 */
#include "VorlenkCore/Ranks/RankBounds.h"

#include "VorlenkCore/Ranks/RankError.h"
#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Values/LexoRank.h"

namespace vorlenk {

namespace {

std::optional<QString> normalisedBound(const std::optional<QString>& bound) {
    if (!bound)
        return std::nullopt;
    if (const auto rank = LexoRank::fromRaw(bound))
        return rank->rawValue();
    throw RankError(RankError::Code::invalidRank, QStringLiteral("Not a rank: ") + *bound);
}

} // namespace

RankBounds RankBounds::between(const std::optional<QString>& lowerBound,
                               const std::optional<QString>& upperBound, const QList<RankedRow>& sequence) {
    // Both bounds are checked before any case is chosen, so a malformed upper throws even where it
    // would be ignored.
    const std::optional<QString> lower = normalisedBound(lowerBound);
    const std::optional<QString> upper = normalisedBound(upperBound);

    if (lower) {
        const std::optional<RankedRow> next = RankedRow::firstAbove(*lower, sequence);
        if (upper && compareRankTexts(*upper, *lower) > 0) {
            // With lower b, upper m and a row at f, the gap becomes b to f, so a new rank cannot
            // jump over f.
            if (next && compareRankTexts(next->rank, *upper) < 0)
                return {RankGap::closed, lower, next->rank};
            return {RankGap::closed, lower, upper};
        }
        // No upper, or one in the wrong order: the next rank above the lower one.
        if (next)
            return {RankGap::closed, lower, next->rank};
        return {RankGap::tail, lower, std::nullopt};
    }
    if (upper) {
        if (const std::optional<RankedRow> previous = RankedRow::lastBelow(*upper, sequence))
            return {RankGap::closed, previous->rank, upper};
        return {RankGap::head, std::nullopt, upper};
    }
    // Takes the last row as the highest, so the sequence has to be in ascending order.
    if (!sequence.isEmpty())
        return {RankGap::tail, sequence.back().rank, std::nullopt};
    return {RankGap::empty, std::nullopt, std::nullopt};
}

} // namespace vorlenk
