#pragma once

#include "Platform/Database/Row.h"
#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Database/Rows/ColumnCodec.h"

#include <QAnyStringView>
#include <QByteArrayView>
#include <QString>
#include <concepts>
#include <optional>
#include <type_traits>
#include <vector>

namespace vorlenk {

// Reads of one column of a row, by its index or its name (matched without regard to case). A column the row
// lacks, a NULL where a value is required, or a value the type cannot read throws RowDecodingError naming the
// column: a row never reads as a default.
namespace RowColumns {

// Throws RowDecodingError with the column and the stored value.
[[noreturn]] void failValue(const Row& row, int index, const char* expected);

// Index of a named column, without copying the name on the way (this runs for every column of every row).
inline int columnIndex(const Row& row, QAnyStringView name) {
    return name.visit([&](auto view) -> int {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView> || std::is_same_v<View, QLatin1String>)
            return row.index(view);
        else
            return row.index(view.toString());
    });
}

template <class T>
concept ReadsTextBytes = requires(QByteArrayView utf8) {
    { ColumnCodec<T>::decodeText(utf8) } -> std::same_as<std::optional<T>>;
};

template <class T> std::optional<T> optional(const Row& row, int index) {
    if constexpr (ReadsTextBytes<T>) {
        if (const std::optional<QByteArrayView> utf8 = row.textBytes(index)) {
            if (auto decoded = ColumnCodec<T>::decodeText(*utf8))
                return decoded;
            failValue(row, index, ColumnCodec<T>::expected);
        }
    }
    const DatabaseValue value = row.value(index);
    if (value.isNull())
        return std::nullopt;
    if (auto decoded = ColumnCodec<T>::decode(value))
        return decoded;
    failValue(row, index, ColumnCodec<T>::expected);
}

template <class T> std::optional<T> optional(const Row& row, QAnyStringView name) {
    return optional<T>(row, columnIndex(row, name));
}

template <class T> T required(const Row& row, int index) {
    if (auto value = optional<T>(row, index))
        return std::move(*value);
    throw RowDecodingError(row.columnName(index), QStringLiteral("is NULL where a value is required"));
}

template <class T> T required(const Row& row, QAnyStringView name) {
    return required<T>(row, columnIndex(row, name));
}

// A stored rank that fails validation reads as no rank: a damaged order only loses its place.
std::optional<LexoRank> rank(const Row& row, int index);
inline std::optional<LexoRank> rank(const Row& row, QAnyStringView name) {
    return rank(row, columnIndex(row, name));
}

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

// A value kept as JSON text in one column.
template <class T> std::optional<T> optionalJson(const Row& row, int index) {
    // Most tasks have no tags: the empty list is read without the parser, or a copy of its text.
    if constexpr (IsVector<T>::value) {
        if (const std::optional<QByteArrayView> utf8 = row.textBytes(index);
            utf8 && *utf8 == QByteArrayView("[]"))
            return T{};
    }
    const auto text = optional<QString>(row, index);
    if (!text)
        return std::nullopt;
    // Most tasks have no tags: the empty list is read without the parser.
    if constexpr (IsVector<T>::value) {
        if (*text == QLatin1StringView("[]"))
            return T{};
    }
    try {
        return JsonCodec<T>::decode(CanonicalJson::parse(*text), QString());
    } catch (const JsonError& error) {
        throw RowDecodingError(row.columnName(index),
                               QStringLiteral("holds JSON that does not read: ") + error.message());
    }
}

template <class T> std::optional<T> optionalJson(const Row& row, QAnyStringView name) {
    return optionalJson<T>(row, columnIndex(row, name));
}

template <class T> T requiredJson(const Row& row, int index) {
    if (auto value = optionalJson<T>(row, index))
        return std::move(*value);
    throw RowDecodingError(row.columnName(index), QStringLiteral("is NULL where a value is required"));
}

template <class T> T requiredJson(const Row& row, QAnyStringView name) {
    return requiredJson<T>(row, columnIndex(row, name));
}

} // namespace RowColumns

} // namespace vorlenk
