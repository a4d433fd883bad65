#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// The one column a narrow window shows of a view: its sidebar or its content.
enum class CompactColumn { sidebar, content };

// "sidebar" or "content".
QString toRaw(CompactColumn column);
// Exact match only.
std::optional<CompactColumn> compactColumnFromRaw(QStringView raw);

inline size_t qHash(CompactColumn column, size_t seed = 0) {
    return static_cast<size_t>(column) ^ seed;
}

// Stored as its raw text; any other text fails to read.
template <> struct JsonCodec<CompactColumn> {
    static JsonValue encode(CompactColumn column) { return toRaw(column); }
    static CompactColumn decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
