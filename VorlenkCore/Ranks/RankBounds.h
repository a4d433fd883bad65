#pragma once

#include "VorlenkCore/Ranks/RankGap.h"
#include "VorlenkCore/Ranks/RankedRow.h"

#include <QList>
#include <QString>
#include <optional>

namespace vorlenk {

// The gap found for a slot: `lower` is present for closed and tail, `upper` for closed and head.
struct RankBounds {
    RankGap kind;
    std::optional<QString> lower;
    std::optional<QString> upper;

    bool operator==(const RankBounds&) const = default;

    // A gap from `lower` towards `upper` that holds no rank of the sequence: the lower bound stays, the
    // upper is pulled down to the next rank above it (or filled in from below an upper alone). Throws
    // RankError invalidRank "Not a rank: " + text for a malformed bound.
    static RankBounds between(const std::optional<QString>& lower, const std::optional<QString>& upper,
                              const QList<RankedRow>& sequence);
};

} // namespace vorlenk
