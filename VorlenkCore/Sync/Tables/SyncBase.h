#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/TableRows.h"

#include <optional>

namespace vorlenk {

// A value already in its stored form is set as it is: column values are taken apart and put together
// again by the merge.
template <> struct ColumnCodec<DatabaseValue> {
    static DatabaseValue encode(const DatabaseValue& value) { return value; }
};

// The row of a synced record as this computer last saw it on the server: the base a local edit is merged
// against before it is sent. A row in step with the server ("synced") is its own base; the database keeps
// one in "sync_base" (the record's column values as canonical JSON by column name, one per table and id)
// as the row leaves that state, and drops it with the row. The sync writes one where a row keeps local
// changes over the server's copy it has just seen. A row without one is sent whole.
namespace SyncBase {

std::optional<RowValues> fetch(Connection& db, const QString& table, const QString& id);
void store(Connection& db, const QString& table, const QString& id, const RowValues& columns);
void forget(Connection& db, const QString& table, const QString& id);

// Under the local row's id, which the server may spell in other letter case.
template <class Model> void store(Connection& db, const QString& id, const Model& server) {
    store(db, TableRecord<Model>::table, id, TableRows::encode(server));
}
template <class Model> std::optional<RowValues> fetch(Connection& db, const QString& id) {
    return fetch(db, TableRecord<Model>::table, id);
}
template <class Model> void forget(Connection& db, const QString& id) {
    forget(db, TableRecord<Model>::table, id);
}

// The stored form of column values, and back.
QString encode(const RowValues& columns);
// Throws JsonError for text that is no such form.
RowValues decode(const QString& text);

} // namespace SyncBase

} // namespace vorlenk
