#pragma once

#include "VorlenkCore/Sync/Tables/SyncWriter.h"

#include <functional>
#include <vector>

namespace vorlenk {

// The sync operations of one synced kind, so the sync engine treats every kind alike and never branches
// on it. A table holds no state and is copied freely. Every operation works on the caller's connection
// inside the caller's transaction and passes database errors on.
struct EntityTable {
    using Marks = SyncWriter::Marks;

    EntityKind kind = EntityKind::areas;
    QString tableName;
    std::function<void(Connection&, const SyncPageWire&, bool full, const QDateTime& now)> applyPage;
    std::function<std::vector<PendingPush>(Connection&, const QDateTime& now, const SyncPolicy&)>
        pendingPushes;
    std::function<qint64(Connection&, const QDateTime& now, double timeout)> recoverStuck;
    std::function<std::optional<SyncWriter::InflightMark>(Connection&, const QString& id,
                                                          const QDateTime& now)>
        markInflight;
    std::function<Marks(Connection&, const std::vector<QString>& ids, const QDateTime& now)>
        markInflightBatch;
    std::function<void(Connection&, const QString& id, const SyncWriter::InflightMark&)> restoreInflight;
    std::function<void(Connection&, const QString& id, const std::optional<EntityWire>& reply,
                       const std::optional<LexoRank>& rank, const QDateTime& now)>
        applyPushSuccess;
    std::function<void(Connection&, const QString& id, const SyncFailure&, SyncState previousState,
                       const SyncPolicy&)>
        applyPushFailure;
    std::function<std::vector<FlaggedRow>(Connection&, const SyncPolicy&)> flaggedRows;
    std::function<qint64(Connection&, const SyncPolicy&)> resetFlagged;
    // Whether the row holds a change of this computer's since it last matched the server.
    std::function<bool(Connection&, const QString& id)> holdsLocalChange;
    std::function<void(Connection&, const EntityWire&, const QDateTime& now)> replaceWithServer;
    std::function<void(Connection&, const QString& id)> hardDelete;
    // Rows in "new", "updated" or "deleted"; rows in flight are not counted.
    std::function<qint64(Connection&)> dirtyCount;
    std::function<qint64(Connection&)> rowCount;
    // The row in flight merged with the server's current copy before it is sent
    // (SyncWriter::mergeWithServer); none for a kind whose rows are never merged.
    std::function<std::optional<SyncWriter::Merged>(Connection&, const QString& id, const EntityWire& server,
                                                    SyncState previousState, const SyncPolicy&,
                                                    const QDateTime& now)>
        mergeWithServer;

    // One table per kind, built once.
    static const QHash<EntityKind, EntityTable>& registry();
    // The registered tables in kind order: areas, projects, tags, collections, tasks, reminders,
    // recurrences, plans. Every loop over the tables uses this order.
    static const std::vector<EntityTable>& all();
    static qint64 totalDirtyCount(Connection& db);
    static qint64 totalRowCount(Connection& db);
};

} // namespace vorlenk
