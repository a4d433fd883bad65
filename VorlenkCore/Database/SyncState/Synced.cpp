#include "VorlenkCore/Database/SyncState/Synced.h"

#include "VorlenkCore/Database/Rows/RecordColumnCodecs.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

SyncMeta readSyncMeta(const Row& row) {
    using namespace RowColumns;
    using Column = SyncMeta::Column;
    return SyncMeta{
        required<SyncState>(row, Column::syncState),         optional<QDateTime>(row, Column::lastSyncedAt),
        optional<QDateTime>(row, Column::locallyModifiedAt), optional<QDateTime>(row, Column::inflightSince),
        required<qint64>(row, Column::failureCount),         optional<QString>(row, Column::lastError),
    };
}

void writeSyncMeta(const SyncMeta& sync, RowValues& values) {
    using Column = SyncMeta::Column;
    values.set(Column::syncState, sync.syncState)
        .set(Column::lastSyncedAt, sync.lastSyncedAt)
        .set(Column::locallyModifiedAt, sync.locallyModifiedAt)
        .set(Column::inflightSince, sync.inflightSince)
        .set(Column::failureCount, sync.failureCount)
        .set(Column::lastError, sync.lastError);
}

} // namespace vorlenk
