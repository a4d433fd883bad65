#pragma once

#include "VorlenkCore/Sync/Background/BackgroundSyncState.h"
#include "VorlenkCore/Sync/Background/RefreshOutcome.h"
#include "VorlenkCore/Sync/Background/SyncBudget.h"
#include "VorlenkCore/Wire/Sync/SyncTrigger.h"

#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// How a caller that wakes the program in the background brings the workspace up to date: it reads the
// few facts it decides on, runs one budgeted cycle, and says whether the program is in the foreground.
class BackgroundRefreshing {
public:
    virtual ~BackgroundRefreshing() = default;
    // Throws the database's read errors.
    virtual QCoro::Task<BackgroundSyncState> backgroundSyncState() = 0;
    // Never throws; stopping the token cancels the cycle.
    virtual QCoro::Task<RefreshOutcome> refresh(SyncTrigger trigger, SyncBudget budget,
                                                std::stop_token stop) = 0;
    virtual QCoro::Task<> setForegroundState(bool foreground) = 0;
};

} // namespace vorlenk
