/*
 * Moves a row's sync bookkeeping through local creation, edits and deletion in memory, and hashes
 * it.
 */
#include "VorlenkCore/Database/SyncMeta.h"

#include <QHashFunctions>

namespace vorlenk {

namespace {

size_t hashInstant(const std::optional<QDateTime>& instant) {
    return instant ? ::qHash(instant->toMSecsSinceEpoch()) : 0;
}

} // namespace

SyncMeta SyncMeta::fresh(const QDateTime& now) {
    SyncMeta meta;
    meta.syncState = SyncState::created;
    meta.locallyModifiedAt = now;
    return meta;
}

// Overrides every state, "new" included; the other sync fields keep their values.
void SyncMeta::markDeleted(const QDateTime& now) {
    locallyModifiedAt = now;
    syncState = SyncState::deleted;
}

void SyncMeta::markLocallyModified(const QDateTime& now) {
    locallyModifiedAt = now;
    // Creation outranks an edit: "new" stays "new", while "synced", "inflight" and even "deleted"
    // become "updated".
    if (syncState != SyncState::created) {
        syncState = SyncState::updated;
    }
}

size_t qHash(const SyncMeta& meta, size_t seed) {
    // The has_value flag keeps an absent error apart from an empty one.
    return qHashMulti(seed, static_cast<int>(meta.syncState), hashInstant(meta.lastSyncedAt),
                      hashInstant(meta.locallyModifiedAt), hashInstant(meta.inflightSince), meta.failureCount,
                      meta.lastError.value_or(QString()), meta.lastError.has_value());
}

} // namespace vorlenk
