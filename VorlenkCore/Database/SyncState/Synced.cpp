/*
 * Carries the six sync columns between a database row and SyncMeta, for any synced record type. A
 * fresh row, for example, is written as "new" with failureCount 0, its locallyModifiedAt set and
 * the other three NULL.
 */
#include "VorlenkCore/Database/SyncState/Synced.h"

#include "VorlenkCore/Database/Rows/ColumnName.h"
#include "VorlenkCore/Database/Rows/RecordColumnCodecs.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"

namespace vorlenk {

SyncMeta readSyncMeta(const Row& row) {
    using namespace RowColumns;
    using Column = SyncMeta::Column;
    // Positional, in SyncMeta's field order: three neighbours are optional instants, so a swap
    // would compile unnoticed.
    return SyncMeta{
        required<SyncState>(row, Column::syncState),         optional<QDateTime>(row, Column::lastSyncedAt),
        optional<QDateTime>(row, Column::locallyModifiedAt), optional<QDateTime>(row, Column::inflightSince),
        required<qint64>(row, Column::failureCount),         optional<QString>(row, Column::lastError),
    };
}

void writeSyncMeta(const SyncMeta& sync, RowValues& values) {
    using Column = SyncMeta::Column;
    // Uses the same Column constants as the read, so both sides agree on names.
    values.set(columnName<Column::syncState>(), sync.syncState)
        .set(columnName<Column::lastSyncedAt>(), sync.lastSyncedAt)
        .set(columnName<Column::locallyModifiedAt>(), sync.locallyModifiedAt)
        .set(columnName<Column::inflightSince>(), sync.inflightSince)
        .set(columnName<Column::failureCount>(), sync.failureCount)
        .set(columnName<Column::lastError>(), sync.lastError);
}

} // namespace vorlenk
