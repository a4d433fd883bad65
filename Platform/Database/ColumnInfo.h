#pragma once

#include <QString>
#include <optional>

namespace vorlenk {

// One column of a table, as the schema declares it.
struct ColumnInfo {
    QString name;
    QString type;
    bool notNull = false;
    std::optional<QString> defaultValue;
    int primaryKeyIndex = 0; // 0 when the column is not part of the primary key

    bool operator==(const ColumnInfo&) const = default;
};

} // namespace vorlenk
