#pragma once

#include "Platform/Database/DatabaseValue.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Database/Rows/ColumnCodec.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace vorlenk {

// The column values of one row in the order they are set, ready to be bound to an insert or update. An
// absent optional is NULL; lists and nested values go in as canonical JSON text.
class RowValues {
public:
    using Column = std::pair<QString, DatabaseValue>;

    template <class T> RowValues& set(const QString& column, const T& value) {
        columns_.emplace_back(column, ColumnCodec<T>::encode(value));
        return *this;
    }
    template <class T> RowValues& set(const QString& column, const std::optional<T>& value) {
        columns_.emplace_back(column, value ? ColumnCodec<T>::encode(*value) : DatabaseValue());
        return *this;
    }
    // Throws JsonError for a value that cannot be written (a non-finite number).
    template <class T> RowValues& setJson(const QString& column, const T& value) {
        columns_.emplace_back(column, CanonicalJson::writeText(JsonCodec<T>::encode(value)));
        return *this;
    }
    template <class T> RowValues& setJson(const QString& column, const std::optional<T>& value) {
        columns_.emplace_back(column,
                              value ? DatabaseValue(CanonicalJson::writeText(JsonCodec<T>::encode(*value)))
                                    : DatabaseValue());
        return *this;
    }

    const std::vector<Column>& columns() const { return columns_; }
    // The value set for a column (matched without regard to case), or none.
    std::optional<DatabaseValue> value(QStringView column) const;

    bool operator==(const RowValues&) const = default;

private:
    std::vector<Column> columns_;
};

} // namespace vorlenk
