/*
 * Takes a snapshot of a workspace row's mode, user id and e-mail, then compares it with the row
 * stored at the moment of a write and throws when any of the three differs.
 */
#include "VorlenkCore/Sync/WorkspaceIdentity.h"

#include "Platform/Util/HashOptional.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/SyncCycleError.h"

#include <QHashFunctions>

namespace vorlenk {

WorkspaceIdentity WorkspaceIdentity::of(const WorkspaceRecord& record) {
    return {record.mode, record.accountUserId, record.accountEmail};
}

bool WorkspaceIdentity::matches(const WorkspaceRecord& record) const {
    return *this == of(record);
}

void WorkspaceIdentity::verify(Connection& db, APIEnvironment environment) const {
    // Read through the caller's connection, so the check sees the same transaction as the writes
    // that follow it.
    const WorkspaceRecord stored =
        TableRows::fetchOne<WorkspaceRecord>(db).value_or(WorkspaceRecord::defaultFor(environment));
    if (!matches(stored))
        throw SyncCycleError(SyncCycleError::Kind::workspaceChanged);
}

size_t qHash(const WorkspaceIdentity& identity, size_t seed) {
    seed = qHashMulti(seed, toRaw(identity.mode));
    seed = hashOptional(seed, identity.accountUserId);
    return hashOptional(seed, identity.accountEmail);
}

} // namespace vorlenk
