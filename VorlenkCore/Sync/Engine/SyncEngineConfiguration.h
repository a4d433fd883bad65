#pragma once

#include "VorlenkCore/Sync/SyncPolicy.h"

#include <chrono>

namespace vorlenk {

// The timing and limits a sync engine is built with.
struct SyncEngineConfiguration {
    // Quiet time after the last local change before a cycle starts.
    std::chrono::milliseconds debounce{2000};
    // Pause between the end of one periodic cycle and the start of the next.
    std::chrono::milliseconds timerInterval{60000};
    SyncPolicy policy;
    // Whether an account engine begins in the foreground.
    bool startsInForeground = true;
};

} // namespace vorlenk
