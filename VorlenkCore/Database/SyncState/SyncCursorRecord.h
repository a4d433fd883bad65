#pragma once

#include "VorlenkCore/Database/Rows/ColumnCodec.h"
#include "VorlenkCore/Database/Rows/TableRecord.h"
#include "VorlenkCore/Values/RankBucket.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

class Connection;

// The single row of "sync_cursor": how far pulls have come and which server epochs the local rows
// belong to. Whole-record equality tells a sync cycle that the stored cursor moved under it.
struct SyncCursorRecord {
    qint64 id = 1;
    std::optional<QDateTime> lastSyncTime;
    std::optional<QString> changeToken;
    std::optional<QDateTime> lastFullFetch;
    std::optional<RankBucket> rankEpoch;
    std::optional<qint64> dataGeneration;

    // A cursor with id 1 and the given values.
    static SyncCursorRecord make(std::optional<QDateTime> lastSyncTime, std::optional<QString> changeToken,
                                 std::optional<QDateTime> lastFullFetch, std::optional<RankBucket> rankEpoch,
                                 std::optional<qint64> dataGeneration);
    // The stored cursor, or a fresh one (id 1, nothing pulled yet) when the table is empty. Writes nothing.
    static SyncCursorRecord fetchOrDefault(Connection& db);

    bool operator==(const SyncCursorRecord&) const = default;
};

size_t qHash(const SyncCursorRecord& record, size_t seed = 0);

template <> struct ColumnCodec<RankBucket> : RawTextColumnCodec<RankBucket, toRaw, rankBucketFromRaw> {
    static constexpr auto expected = "a rank epoch";
};

template <> struct TableRecord<SyncCursorRecord> {
    static const QString table;
    static const QStringList primaryKey;
    static SyncCursorRecord decode(const Row& row);
    static void encode(const SyncCursorRecord& record, RowValues& values);
};

} // namespace vorlenk
