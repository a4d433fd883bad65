#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/RecordRequest.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/SyncState.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Database/Writers/EntitySnapshot.h"
#include "VorlenkCore/Records/ID.h"

#include <QSet>
#include <QStringList>
#include <optional>
#include <vector>

// The reads and the deletion shared by every synced table: rows by id in any sync state, the visible
// rows (sync state not "deleted"), and a delete that tombstones rows the server has seen.
namespace vorlenk::SyncedTable {

template <class Model> RecordRequest<Synced<Model>> visibleRequest() {
    return RecordRequest<Synced<Model>>().filter(QStringLiteral(R"("syncState" <> ?)"),
                                                 {toRaw(SyncState::deleted)});
}

template <class Model> std::optional<Synced<Model>> fetchSynced(Connection& db, const ID<Model>& id) {
    return TableRows::fetchOne<Synced<Model>>(db, QStringLiteral(R"("id" = ?)"), {id.rawValue});
}

// The ids a read of rows by id binds at most: SQLite limits the arguments of one statement.
constexpr qsizetype idsPerRead = 500;

// Rows by id, each once, in database order within each batch of idsPerRead ids. Repeats are dropped
// first, and long lists are read in batches so that no statement exceeds SQLite's limit on bound
// arguments.
template <class Model>
std::vector<Synced<Model>> fetchSynced(Connection& db, const std::vector<ID<Model>>& ids) {
    constexpr qsizetype idsPerQuery = idsPerRead;
    StatementArguments unique;
    QSet<QString> seen;
    for (const auto& id : ids) {
        if (!seen.contains(id.rawValue)) {
            seen.insert(id.rawValue);
            unique.emplace_back(id.rawValue);
        }
    }
    std::vector<Synced<Model>> result;
    for (qsizetype start = 0; start < qsizetype(unique.size()); start += idsPerQuery) {
        const qsizetype count = std::min<qsizetype>(idsPerQuery, qsizetype(unique.size()) - start);
        const StatementArguments batch(unique.begin() + start, unique.begin() + start + count);
        QStringList marks;
        for (qsizetype i = 0; i < count; ++i)
            marks.append(QStringLiteral("?"));
        auto rows = TableRows::fetchAll<Synced<Model>>(
            db, QStringLiteral(R"("id" IN (%1))").arg(marks.join(QStringLiteral(", "))), batch);
        std::move(rows.begin(), rows.end(), std::back_inserter(result));
    }
    return result;
}

template <class Model> std::vector<Model> models(std::vector<Synced<Model>> rows) {
    std::vector<Model> result;
    result.reserve(rows.size());
    for (auto& row : rows)
        result.push_back(std::move(row.model));
    return result;
}

template <class Model> std::vector<Model> fetchVisible(Connection& db) {
    return models(visibleRequest<Model>().fetchAll(db));
}

// Removes a row that never reached the server; tombstones any other, keeping its fields as they are.
// The snapshot holds what the table holds afterwards.
template <class Model>
EntitySnapshot<Model> deleteRow(Connection& db, const ID<Model>& id, const QDateTime& now) {
    auto row = fetchSynced(db, id);
    if (!row)
        return {id, std::nullopt};
    if (row->sync.syncState == SyncState::created) {
        TableRows::remove(db, *row);
        return {id, std::nullopt};
    }
    row->sync.markDeleted(now);
    TableRows::save(db, *row);
    return {id, std::move(row)};
}

} // namespace vorlenk::SyncedTable
