/*
 * Applies local creation, edits and deletion to a row's sync columns in memory, and hashes them.
 */
#include "VorlenkCore/Database/SyncState/SyncMeta.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

// Presence first, so that no instant hashes like none.
size_t hashInstant(size_t seed, const std::optional<QDateTime>& instant) {
    return qHashMulti(seed, instant.has_value(), instant ? instant->toMSecsSinceEpoch() : 0);
}

} // namespace

SyncMeta SyncMeta::fresh(const QDateTime& now) {
    SyncMeta meta;
    meta.syncState = SyncState::created;
    meta.locallyModifiedAt = now;
    return meta;
}

void SyncMeta::markDeleted(const QDateTime& now) {
    // Only these two fields change, so lastSyncedAt, failureCount and lastError survive on the
    // tombstone.
    locallyModifiedAt = now;
    syncState = SyncState::deleted;
}

void SyncMeta::markLocallyModified(const QDateTime& now) {
    locallyModifiedAt = now;
    // SyncedTable::deleteRow removes a "new" row outright but tombstones others, so an edit must
    // not lose that state. An edited "deleted" row becomes "updated" and thus visible again.
    if (syncState != SyncState::created) {
        syncState = SyncState::updated;
    }
}

size_t qHash(const SyncMeta& meta, size_t seed) {
    // Each result seeds the next call, so swapping two instants normally changes the hash.
    seed = qHash(meta.syncState, seed);
    seed = hashInstant(seed, meta.lastSyncedAt);
    seed = hashInstant(seed, meta.locallyModifiedAt);
    seed = hashInstant(seed, meta.inflightSince);
    return qHashMulti(seed, meta.failureCount, meta.lastError.has_value(),
                      meta.lastError.value_or(QString()));
}

} // namespace vorlenk
