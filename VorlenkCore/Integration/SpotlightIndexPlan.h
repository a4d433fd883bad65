#pragma once

#include "VorlenkCore/Integration/SpotlightEntry.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include <vector>

namespace vorlenk {

// The desktop search entries of a workspace (open tasks, then open projects) and the change between the
// entries applied last time and now. Pure; the indexer carries it out where a search index exists.
namespace SpotlightIndexPlan {

// The entry scheme; raising it makes every installation rebuild its index once.
inline constexpr qint64 version = 1;

struct Changes {
    std::vector<SpotlightEntry> upserts;
    std::vector<QString> deletions;
    bool operator==(const Changes&) const = default;
};

std::vector<SpotlightEntry> entries(const WorkspaceSnapshot& snapshot, const QString& environment);
// New or changed entries of `current` in order; identifiers of `previous` gone from `current`.
Changes diff(const std::vector<SpotlightEntry>& previous, const std::vector<SpotlightEntry>& current);

} // namespace SpotlightIndexPlan

} // namespace vorlenk
