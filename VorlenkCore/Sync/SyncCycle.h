#pragma once

#include "Platform/Clock/Clock.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Sync/Remote/RemoteSyncAPI.h"
#include "VorlenkCore/Sync/SyncPolicy.h"
#include "VorlenkCore/Sync/WorkspaceIdentity.h"
#include "VorlenkCore/Wire/Sync/SyncStatus.h"

#include <memory>
#include <optional>

namespace vorlenk {

struct WorkspaceRecord;

// What one synchronisation pass of an account workspace works with: the workspace database, the
// server's sync routes, the policy and the clock, and the identity of the workspace it started with.
// Every write that stores server data goes through write(), which refuses it inside its own transaction
// once the workspace no longer belongs to that identity. A value, copied freely; a run fills its own
// copy's identity.
struct SyncCycle {
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<RemoteSyncAPI> api;
    SyncPolicy policy;
    std::shared_ptr<const Clock> clock;
    std::optional<WorkspaceIdentity> identity;

    QDateTime now() const { return clock->now(); }

    // One write transaction: the identity check (when there is an identity) and then the body. A
    // mismatch throws SyncCycleError workspaceChanged before the body runs; any error rolls back
    // everything the body wrote. The write runs to its end once begun, so a cancelled cycle never leaves
    // a push answer half recorded.
    template <class F> decltype(auto) write(F&& body) const {
        return database->writer().write([&](Connection& db) -> decltype(auto) {
            if (identity)
                identity->verify(db, database->environment());
            return body(db);
        });
    }
    // Applies the change to the workspace row (or the default one) under the same identity check.
    void updateWorkspace(const std::function<void(WorkspaceRecord&)>& change) const;

    // The status the user is shown for a failed cycle: the session or version failures by their case, an
    // unreachable server as offline, anything else as an error with its text.
    static SyncStatus status(const std::exception& error);
};

} // namespace vorlenk
