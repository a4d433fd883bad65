/*
 * Maps the single sync cursor row between its table and a value type, and hashes that value. An
 * empty table reads as a default cursor, so callers need no separate first-run case. Nothing here
 * saves: a changed cursor reaches the table only when a caller stores it.
 */
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"

#include "VorlenkCore/Database/Rows/RowColumns.h"
#include "VorlenkCore/Database/Rows/TableRows.h"

#include <QHashFunctions>

namespace vorlenk {

SyncCursorRecord SyncCursorRecord::fetchOrDefault(Connection& db) {
    return TableRows::fetchOne<SyncCursorRecord>(db).value_or(SyncCursorRecord{});
}

SyncCursorRecord SyncCursorRecord::make(std::optional<QDateTime> lastSyncTime,
                                        std::optional<QString> changeToken,
                                        std::optional<QDateTime> lastFullFetch,
                                        std::optional<RankBucket> rankEpoch,
                                        std::optional<qint64> dataGeneration) {
    // The id is fixed at 1, matching the field's default, so every cursor built here addresses the
    // same primary key.
    return SyncCursorRecord{
        1,         std::move(lastSyncTime), std::move(changeToken), std::move(lastFullFetch),
        rankEpoch, dataGeneration};
}

size_t qHash(const SyncCursorRecord& record, size_t seed) {
    // An absent token and an empty one supply the same text, so the flag after it separates them.
    // An absent generation hashes as -1, just like a stored -1; equality still tells those two
    // apart.
    return qHashMulti(seed, record.id, record.lastSyncTime.value_or(QDateTime()),
                      record.changeToken.value_or(QString()), bool(record.changeToken),
                      record.lastFullFetch.value_or(QDateTime()),
                      record.rankEpoch ? int(*record.rankEpoch) : -1, record.dataGeneration.value_or(-1));
}

const QString TableRecord<SyncCursorRecord>::table = QStringLiteral("sync_cursor");
const QStringList TableRecord<SyncCursorRecord>::primaryKey{QStringLiteral("id")};

SyncCursorRecord TableRecord<SyncCursorRecord>::decode(const Row& row) {
    using namespace RowColumns;
    // Values are positional and must follow the field order. lastSyncTime and lastFullFetch share
    // a type, so swapping them would still compile.
    return SyncCursorRecord{
        required<qint64>(row, u"id"),
        optional<QDateTime>(row, u"lastSyncTime"),
        optional<QString>(row, u"changeToken"),
        optional<QDateTime>(row, u"lastFullFetch"),
        optional<RankBucket>(row, u"rankEpoch"),
        optional<qint64>(row, u"dataGeneration"),
    };
}

void TableRecord<SyncCursorRecord>::encode(const SyncCursorRecord& record, RowValues& values) {
    // Column names must match those in decode, or a value would not survive a save and reload.
    values.set(QStringLiteral("id"), record.id)
        .set(QStringLiteral("lastSyncTime"), record.lastSyncTime)
        .set(QStringLiteral("changeToken"), record.changeToken)
        .set(QStringLiteral("lastFullFetch"), record.lastFullFetch)
        .set(QStringLiteral("rankEpoch"), record.rankEpoch)
        .set(QStringLiteral("dataGeneration"), record.dataGeneration);
}

} // namespace vorlenk
