#pragma once

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "support/EventLoop.h"

#include <functional>

namespace vorlenk::test {

// Runs a change that commits, then waits until the store has published it: a snapshot after the change
// that holds what the file now holds. The next snapshot alone may be of earlier writes (a set-up's) still
// on their way when the change began. False when none came in time.
inline bool storePublished(const WorkspaceStore& store, AppDatabase& database,
                           const std::function<void()>& change) {
    const qint64 before = store.snapshotVersion();
    change();
    return waitUntil([&] {
        return store.snapshotVersion() > before &&
               store.snapshot() ==
                   database.reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
    });
}

} // namespace vorlenk::test
