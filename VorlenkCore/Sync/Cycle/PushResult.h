#pragma once

#include "VorlenkCore/Sync/Cycle/PushEvent.h"
#include "VorlenkCore/Wire/Sync/PushComplete.h"
#include "VorlenkCore/Wire/Sync/SyncStatus.h"

#include <optional>

namespace vorlenk {

// What one push did: the rows it got to the server and those that failed, why it ended, and the status
// the latest row failure calls for (none when no row failed).
struct PushResult {
    PushComplete completed;
    PushEvent event;
    std::optional<SyncStatus> failure;

    bool operator==(const PushResult&) const = default;
};

} // namespace vorlenk
