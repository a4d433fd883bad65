#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/TableRecord.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Fetch, insert, update, save and delete of records through their TableRecord mapping. Table and column
// names are the mapping's own; every value is a bound argument.
namespace TableRows {

QString selectSql(const QString& table, const QString& condition);
void insert(Connection& db, const QString& table, const RowValues& values);
// False when no row has the key.
bool update(Connection& db, const QString& table, const QStringList& primaryKey, const RowValues& values);
bool remove(Connection& db, const QString& table, const QStringList& primaryKey, const RowValues& values);

// `condition` is SQL after WHERE (with ? placeholders for `arguments`), or empty for every row.
template <class T>
std::vector<T> fetchAll(Connection& db, const QString& condition = {},
                        const StatementArguments& arguments = {}) {
    return db.fetchAll<T>(selectSql(TableRecord<T>::table, condition), arguments, &TableRecord<T>::decode);
}

// Each record as it is read, for a caller that keeps the records in a form of its own: no list of them
// all is made on the way.
template <class T, class F>
void forEach(Connection& db, const QString& condition, const StatementArguments& arguments, F&& onRecord) {
    db.forEach(selectSql(TableRecord<T>::table, condition), arguments,
               [&](const Row& row) { onRecord(TableRecord<T>::decode(row)); });
}

template <class T>
std::optional<T> fetchOne(Connection& db, const QString& condition = {},
                          const StatementArguments& arguments = {}) {
    return db.fetchOne<T>(selectSql(TableRecord<T>::table, condition), arguments, &TableRecord<T>::decode);
}

template <class T> RowValues encode(const T& record) {
    RowValues values;
    TableRecord<T>::encode(record, values);
    return values;
}

template <class T> void insert(Connection& db, const T& record) {
    insert(db, TableRecord<T>::table, encode(record));
}

template <class T> bool update(Connection& db, const T& record) {
    return update(db, TableRecord<T>::table, TableRecord<T>::primaryKey, encode(record));
}

// Updates the row with the record's key, or inserts it when there is none.
template <class T> void save(Connection& db, const T& record) {
    const RowValues values = encode(record);
    if (!update(db, TableRecord<T>::table, TableRecord<T>::primaryKey, values))
        insert(db, TableRecord<T>::table, values);
}

template <class T> bool remove(Connection& db, const T& record) {
    return remove(db, TableRecord<T>::table, TableRecord<T>::primaryKey, encode(record));
}

} // namespace TableRows

} // namespace vorlenk
