#pragma once

#include "VorlenkCore/Database/Rows/TableRows.h"

#include <optional>

namespace vorlenk::TableRows {

// Writing a record over the row it was read from, column by column.

// The columns of `after` whose values differ from `before` (two encodings of one record type), with the
// key columns; none when only the keys would be left.
std::optional<RowValues> changedColumns(const RowValues& before, const RowValues& after,
                                        const QStringList& primaryKey);

// Writes `record` over `before`, which must be the same row as just read in this transaction: only the
// columns whose values changed are set, so indexes over the others are left as they are, and an
// unchanged record writes nothing. The row ends as save() would leave it.
template <class T> void saveOver(Connection& db, const T& before, const T& record) {
    const RowValues values = encode(record);
    const auto changed = changedColumns(encode(before), values, TableRecord<T>::primaryKey);
    if (changed && !update(db, TableRecord<T>::table, TableRecord<T>::primaryKey, *changed))
        insert(db, TableRecord<T>::table, values);
}

} // namespace vorlenk::TableRows
