#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// Which sides of a gap in the rank space are bounded.
enum class RankGap {
    closed, // lower and upper bound
    tail,   // lower bound only: runs to the top of the space
    head,   // upper bound only: runs from the bottom of the space
    empty,  // neither
};

QString toRaw(RankGap gap);
std::optional<RankGap> rankGapFromRaw(QStringView raw);

} // namespace vorlenk
