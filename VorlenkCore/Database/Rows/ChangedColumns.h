#pragma once

#include "VorlenkCore/Database/Rows/TableRows.h"

#include <optional>

namespace vorlenk::TableRows {

// Writing a record over the row it was read from, column by column.

// The columns of `after` whose values differ from `before` (two encodings of one record type), with the
// key columns; none when only the keys would be left. Encodings with different keys are different rows:
// all of `after` is given.
std::optional<RowValues> changedColumns(const RowValues& before, const RowValues& after,
                                        const QStringList& primaryKey);

// The same for two records, compared field by field: only the fields that differ are encoded. Records
// with different keys are different rows: all their columns are set.
template <class T>
std::optional<RowValues> changedColumns(const T& before, const T& after, const QStringList& primaryKey) {
    RowValues::Comparison comparison(before, after, primaryKey);
    RowValues values(comparison);
    TableRecord<T>::encode(after, values);
    if (!comparison.compared())
        return changedColumns(encode(before), encode(after), primaryKey);
    if (!comparison.sameKey())
        return encode(after);
    if (!comparison.changed())
        return std::nullopt;
    return values;
}

// Writes `record` over `before`, which must be the row as just read in this transaction: only the columns
// whose values changed are set, so indexes over the others are left as they are, and an unchanged record
// writes nothing. The row ends as save() would leave it (a record under another key is saved whole).
template <class T> void saveOver(Connection& db, const T& before, const T& record) {
    const auto changed = changedColumns(before, record, TableRecord<T>::primaryKey);
    if (changed && !update(db, TableRecord<T>::table, TableRecord<T>::primaryKey, *changed))
        insert(db, TableRecord<T>::table, encode(record));
}

} // namespace vorlenk::TableRows
