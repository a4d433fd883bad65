#pragma once

#include "Platform/Database/DatabaseError.h"
#include "Platform/Database/DatabaseValue.h"
#include "Platform/Database/Statement.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <type_traits>

struct sqlite3_stmt;

namespace vorlenk {

// The current row of a running statement; valid only inside the callback it is handed to.
// Typed reads check the stored type and throw RowDecodingError naming the column when it does not fit.
class Row {
public:
    explicit Row(const Statement& statement) : statement_(statement) {}

    int columnCount() const;
    QString columnName(int index) const;
    bool hasColumn(QStringView name) const { return indexOf(name) >= 0; }
    bool hasColumn(QLatin1String name) const { return indexOf(name) >= 0; }
    // Index of a named column (case-insensitive); throws when the row has no such column.
    int index(QStringView name) const;
    int index(QLatin1String name) const;

    // The statement's layout of type `Layout`, made from this row by `make(row)` at the statement's first
    // row and the same for all its rows: a record's decoder finds its columns there once per statement
    // and reads every row by index.
    template <class Layout, class Make> const Layout& layout(Make&& make) const {
        return statement_.layout<Layout>([&] { return make(*this); });
    }

    bool isNull(int index) const;
    DatabaseValue value(int index) const;
    // The UTF-8 bytes of a TEXT value as SQLite holds them, without a copy; none for any other type.
    // Valid until the statement moves to its next row.
    std::optional<QByteArrayView> textBytes(int index) const;

    template <typename T> T get(int index) const {
        if (isNull(index))
            throw RowDecodingError(columnName(index), QStringLiteral("is NULL where a value is required"));
        return read<T>(index);
    }
    template <typename T> std::optional<T> getOptional(int index) const {
        if (isNull(index))
            return std::nullopt;
        return read<T>(index);
    }
    template <typename T> T get(QStringView name) const { return get<T>(index(name)); }
    template <typename T> std::optional<T> getOptional(QStringView name) const {
        return getOptional<T>(index(name));
    }
    template <typename T> T get(QLatin1String name) const { return get<T>(index(name)); }
    template <typename T> std::optional<T> getOptional(QLatin1String name) const {
        return getOptional<T>(index(name));
    }
    template <typename T> T get(const char* name) const { return get<T>(index(QLatin1String(name))); }
    template <typename T> std::optional<T> getOptional(const char* name) const {
        return getOptional<T>(index(QLatin1String(name)));
    }

private:
    int indexOf(QStringView name) const;
    int indexOf(QLatin1String name) const;
    qint64 readInteger(int index) const;
    double readReal(int index) const;
    QString readText(int index) const;
    QByteArray readBlob(int index) const;
    bool readBool(int index) const;

    template <typename T> T read(int index) const {
        if constexpr (std::is_same_v<T, bool>)
            return readBool(index);
        else if constexpr (std::is_same_v<T, int>)
            return readInt(index);
        else if constexpr (std::is_integral_v<T>)
            return static_cast<T>(readInteger(index));
        else if constexpr (std::is_same_v<T, double>)
            return readReal(index);
        else if constexpr (std::is_same_v<T, QString>)
            return readText(index);
        else if constexpr (std::is_same_v<T, QByteArray>)
            return readBlob(index);
        else if constexpr (std::is_same_v<T, DatabaseValue>)
            return value(index);
        else
            static_assert(!sizeof(T), "unsupported column type");
    }
    int readInt(int index) const;

    const Statement& statement_;
};

} // namespace vorlenk
