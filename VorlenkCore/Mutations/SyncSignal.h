#pragma once

#include <qcoro/qcorotask.h>
#include <stop_token>

namespace vorlenk {

// What the write path needs of the sync engine, which lives in a higher layer and implements this.
// Both calls come from the main thread; noteChange must not block (the engine queues its debounced push
// on its own executor).
class SyncSignal {
public:
    virtual ~SyncSignal() = default;
    // One more local change is waiting to be pushed.
    virtual void noteChange() = 0;
    // Empties the server's trash before the local one is emptied; fails with the request's error. Only
    // asked for a workspace attached to an account.
    virtual QCoro::Task<> emptyTrashRemotely(std::stop_token stop) = 0;
};

// For a workspace that has no sync engine: changes stay local.
class NoSyncSignal final : public SyncSignal {
public:
    void noteChange() override {}
    QCoro::Task<> emptyTrashRemotely(std::stop_token) override { co_return; }
};

} // namespace vorlenk
