#pragma once

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "support/EventLoop.h"

#include <QCoreApplication>

namespace vorlenk::test {

// Runs what the event loop holds, then waits until the store's snapshot holds what the file holds: every
// write made before has been published, and when nothing was written there is nothing to wait for. False
// when the store did not catch up in time.
inline bool storeCaughtUp(const WorkspaceStore& store, AppDatabase& database) {
    QCoreApplication::processEvents();
    return waitUntil([&] {
        return store.snapshot() ==
               database.reader().read([](Connection& db) { return WorkspaceSnapshot::fetch(db); });
    });
}

} // namespace vorlenk::test
