#pragma once

#include "VorlenkCore/Database/Schema/APIEnvironment.h"
#include "VorlenkCore/Database/Schema/WorkspaceMode.h"

#include <QString>
#include <optional>

namespace vorlenk {

class Connection;
struct WorkspaceRecord;

// What a sync cycle remembers of the workspace it started with. Every write that stores server data
// checks it inside its own transaction, so a cycle never writes into a workspace that changed hands
// (signed out, another account, detached) while it ran.
struct WorkspaceIdentity {
    WorkspaceMode mode = WorkspaceMode::local;
    std::optional<QString> accountUserId;
    std::optional<QString> accountEmail;

    static WorkspaceIdentity of(const WorkspaceRecord& record);

    bool matches(const WorkspaceRecord& record) const;
    // Throws SyncCycleError when the stored workspace row (or the default local one, when there is
    // none) no longer matches; database errors pass through. Call inside the write transaction.
    void verify(Connection& db, APIEnvironment environment) const;

    bool operator==(const WorkspaceIdentity&) const = default;
};

size_t qHash(const WorkspaceIdentity& identity, size_t seed = 0);

} // namespace vorlenk
