#pragma once

#include "VorlenkCore/Values/RankBucket.h"

#include <QString>
#include <optional>

namespace vorlenk {

// The server's sync facts, read from the headers of the sync-status reply; each is absent when the
// server sent no usable value.
struct SyncStatusWire {
    std::optional<QString> changeToken{};
    // At least 1 when present.
    std::optional<qint64> trashRetentionDays{};
    std::optional<RankBucket> rankEpoch{};
    // At least 1 when present.
    std::optional<qint64> captureGrammar{};
    // 0 is a generation like any other.
    std::optional<qint64> dataGeneration{};

    bool operator==(const SyncStatusWire&) const = default;
};

} // namespace vorlenk
