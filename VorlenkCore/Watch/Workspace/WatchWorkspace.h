#pragma once

// No desktop program runs the watch companion's areas: there is no watch to pair with. This one is
// exercised by tests/VorlenkCore/Watch/Workspace, the WatchWorkspaceFileFuzz reader and the
// WatchWorkspaceBench benchmark.

#include "VorlenkCore/Watch/Workspace/WatchTask.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspaceHeader.h"

#include <vector>

namespace vorlenk {

// The compact, self-contained copy of the workspace the watch holds: the header, the open tasks in
// manual order and the recently logged tasks, newest first.
struct WatchWorkspace {
    WatchWorkspaceHeader header{};
    std::vector<WatchTask> tasks{};
    std::vector<WatchTask> logged{};

    bool operator==(const WatchWorkspace&) const = default;
};

} // namespace vorlenk
