#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/RecordRequest.h"
#include "VorlenkCore/Database/SyncState.h"
#include "VorlenkCore/Database/Synced.h"
#include "VorlenkCore/Database/TableRows.h"
#include "VorlenkCore/Mutations/EntitySnapshot.h"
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

// One IN condition over the distinct ids; rows come in database order, each once.
template <class Model>
std::vector<Synced<Model>> fetchSynced(Connection& db, const std::vector<ID<Model>>& ids) {
    StatementArguments unique;
    QSet<QString> seen;
    for (const auto& id : ids) {
        if (!seen.contains(id.rawValue)) {
            seen.insert(id.rawValue);
            unique.emplace_back(id.rawValue);
        }
    }
    if (unique.empty())
        return {};
    QStringList marks;
    for (size_t i = 0; i < unique.size(); ++i)
        marks.append(QStringLiteral("?"));
    return TableRows::fetchAll<Synced<Model>>(
        db, QStringLiteral(R"("id" IN (%1))").arg(marks.join(QStringLiteral(", "))), unique);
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
