/*
 * Looks up columns by name without regard to case, in a key list and among the values set.
 */
#include "VorlenkCore/Database/Rows/RowValues.h"

namespace vorlenk {

// Most names differ in length.
bool RowValues::isKeyColumn(const QString& column, const QStringList& primaryKey) {
    for (const QString& key : primaryKey) {
        if (key.size() == column.size() && key.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<DatabaseValue> RowValues::value(QStringView column) const {
    // The first match wins, as set() appends without looking for an earlier entry.
    for (const auto& [name, value] : columns_) {
        if (QStringView(name).compare(column, Qt::CaseInsensitive) == 0)
            return value;
    }
    // None means the column was not set; one set to NULL returns a value that is null.
    return std::nullopt;
}

} // namespace vorlenk
