#pragma once

namespace vorlenk {

// What the write path tells the sync engine. Both calls come from the main thread; noteChange must not
// block (the engine queues its debounced push on its own executor).
class SyncSignal {
public:
    virtual ~SyncSignal() = default;
    // One more local change is waiting to be pushed.
    virtual void noteChange() = 0;
    // Empties the server's trash before the local one is emptied; throws the request's error. Only called
    // for a workspace attached to an account.
    virtual void emptyTrashRemotely() = 0;
};

// For a workspace that has no sync engine: changes stay local.
class NoSyncSignal final : public SyncSignal {
public:
    void noteChange() override {}
    void emptyTrashRemotely() override {}
};

} // namespace vorlenk
