/*
 * Reads columns of the row the statement stands on, directly from its SQLite handle, and asks the
 * Statement for names and positions. The typed readers look at the stored type before fetching,
 * because SQLite's column calls would otherwise convert a mismatch quietly, for example the text
 * "abc" to 0. Reads of int and bool go through readInteger and then narrow the range. value()
 * instead lets the stored type choose the reader.
 */
#include "Platform/Database/Row.h"

#include "Platform/Database/Statement.h"
#include "Platform/Text/Utf8Text.h"

#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace vorlenk {

namespace {

// The article is part of the name so that it fits messages such as "holds a blob, not text".
QString typeName(int type) {
    switch (type) {
    case SQLITE_INTEGER:
        return QStringLiteral("an integer");
    case SQLITE_FLOAT:
        return QStringLiteral("a real number");
    case SQLITE_TEXT:
        return QStringLiteral("text");
    case SQLITE_BLOB:
        return QStringLiteral("a blob");
    default:
        return QStringLiteral("NULL");
    }
}

} // namespace

int Row::columnCount() const {
    return statement_.columnCount();
}

// An index out of range gives an empty name rather than a failure, so error messages can be built
// with it.
QString Row::columnName(int index) const {
    return statement_.columnNames().value(index);
}

int Row::indexOf(QStringView name) const {
    return statement_.columnIndex(name);
}

int Row::indexOf(QLatin1String name) const {
    return statement_.columnIndex(name);
}

// Turns the -1 of a failed lookup into an exception, so that it never reaches SQLite as a column
// number.
int Row::index(QStringView name) const {
    const int i = indexOf(name);
    if (i < 0)
        throw RowDecodingError(name.toString(), QStringLiteral("no such column in the row"));
    return i;
}

int Row::index(QLatin1String name) const {
    const int i = indexOf(name);
    if (i < 0)
        throw RowDecodingError(QString(name), QStringLiteral("no such column in the row"));
    return i;
}

bool Row::isNull(int index) const {
    return sqlite3_column_type(statement_.handle(), index) == SQLITE_NULL;
}

DatabaseValue Row::value(int index) const {
    switch (sqlite3_column_type(statement_.handle(), index)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement_.handle(), index);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement_.handle(), index);
    case SQLITE_TEXT:
        return readText(index);
    case SQLITE_BLOB:
        return readBlob(index);
    default:
        return nullptr;
    }
}

std::optional<QByteArrayView> Row::textBytes(int index) const {
    sqlite3_stmt* stmt = statement_.handle();
    if (sqlite3_column_type(stmt, index) != SQLITE_TEXT)
        return std::nullopt;
    // The text is fetched before its length: the first call settles the UTF-8 form that the second
    // one measures.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    return QByteArrayView(bytes, sqlite3_column_bytes(stmt, index));
}

qint64 Row::readInteger(int index) const {
    sqlite3_stmt* stmt = statement_.handle();
    const int type = sqlite3_column_type(stmt, index);
    if (type == SQLITE_INTEGER)
        return sqlite3_column_int64(stmt, index);
    // A real is accepted when it loses nothing: 3.0 reads as 3, while 3.5 throws.
    if (type == SQLITE_FLOAT) {
        const double real = sqlite3_column_double(stmt, index);
        // The bounds lie just inside the 64-bit limits of about 9.223e18, so the cast cannot
        // overflow; infinity passes the trunc test but fails here.
        if (std::trunc(real) == real && real >= -9.2e18 && real <= 9.2e18)
            return qint64(real);
    }
    throw RowDecodingError(columnName(index), QStringLiteral("holds %1, not an integer").arg(typeName(type)));
}

int Row::readInt(int index) const {
    const qint64 value = readInteger(index);
    // Without this check 2147483648 would wrap to a negative int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw RowDecodingError(columnName(index), QStringLiteral("integer %1 is out of range").arg(value));
    return int(value);
}

// Built on readInteger, so a real 1.0 counts as true, but 2 throws instead of being taken for
// true.
bool Row::readBool(int index) const {
    const qint64 value = readInteger(index);
    if (value != 0 && value != 1)
        throw RowDecodingError(columnName(index),
                               QStringLiteral("holds %1, not a boolean 0 or 1").arg(value));
    return value == 1;
}

double Row::readReal(int index) const {
    sqlite3_stmt* stmt = statement_.handle();
    const int type = sqlite3_column_type(stmt, index);
    // Integers are widened to double; beyond 2^53 they may be rounded.
    if (type == SQLITE_FLOAT || type == SQLITE_INTEGER)
        return sqlite3_column_double(stmt, index);
    throw RowDecodingError(columnName(index), QStringLiteral("holds %1, not a number").arg(typeName(type)));
}

QString Row::readText(int index) const {
    sqlite3_stmt* stmt = statement_.handle();
    const int type = sqlite3_column_type(stmt, index);
    // SQLite would render the integer 5 as "5"; here it throws instead.
    if (type != SQLITE_TEXT)
        throw RowDecodingError(columnName(index), QStringLiteral("holds %1, not text").arg(typeName(type)));
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
    return utf8Text(QByteArrayView(bytes, sqlite3_column_bytes(stmt, index)));
}

QByteArray Row::readBlob(int index) const {
    sqlite3_stmt* stmt = statement_.handle();
    const int type = sqlite3_column_type(stmt, index);
    if (type != SQLITE_BLOB)
        throw RowDecodingError(columnName(index), QStringLiteral("holds %1, not a blob").arg(typeName(type)));
    // SQLite gives a null pointer for a blob of no bytes, which with length 0 makes an empty
    // array. The bytes are copied because SQLite's buffer does not outlast the row.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, index));
    return QByteArray(bytes, sqlite3_column_bytes(stmt, index));
}

} // namespace vorlenk
