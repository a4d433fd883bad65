/*
 * Finds the smallest set of columns that turns one stored encoding into another, comparing them in
 * their database form.
 */
#include "VorlenkCore/Database/Rows/ChangedColumns.h"

namespace vorlenk {

// A value already in its stored form is set as it is.
template <> struct ColumnCodec<DatabaseValue> {
    static DatabaseValue encode(const DatabaseValue& value) { return value; }
};

namespace TableRows {

std::optional<RowValues> changedColumns(const RowValues& before, const RowValues& after,
                                        const QStringList& primaryKey) {
    RowValues changed;
    bool any = false;
    const auto& old = before.columns();
    for (size_t i = 0; i < after.columns().size(); ++i) {
        const auto& [name, value] = after.columns()[i];
        const bool isKey = RowValues::isKeyColumn(name, primaryKey);
        // Columns are paired by position, so both encodings must list them in the same order; the
        // size check comes first to keep old[i] in range.
        const bool same = i < old.size() && old[i].second == value && old[i].first == name;
        if (isKey && !same)
            return after;
        // Keys are carried along without counting as a change: id=a, name=x to id=a, name=y gives
        // id and name, while equal rows give none.
        if (isKey || !same)
            changed.set(name, value);
        any = any || !same;
    }
    return any ? std::optional(std::move(changed)) : std::nullopt;
}

} // namespace TableRows
} // namespace vorlenk
