/*
 * Converts the column to and from its raw text through one shared table, so writing and parsing
 * cannot drift apart.
 */
#include "VorlenkUI/Navigation/CompactColumn.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<CompactColumn, 2> compactColumnTexts{{
    {CompactColumn::sidebar, u"sidebar"},
    {CompactColumn::content, u"content"},
}};

} // namespace

QString toRaw(CompactColumn column) {
    return rawOf(compactColumnTexts, column);
}

std::optional<CompactColumn> compactColumnFromRaw(QStringView raw) {
    return fromRawOf(compactColumnTexts, raw);
}

// The JSON value is read as text first; text the table does not hold, such as "Sidebar", throws
// with the path.
CompactColumn JsonCodec<CompactColumn>::decode(const JsonValue& json, const QString& path) {
    const std::optional<CompactColumn> column = compactColumnFromRaw(JsonCodec<QString>::decode(json, path));
    if (!column)
        throw JsonError::wrongType(path, QStringLiteral("\"sidebar\" or \"content\""));
    return *column;
}

} // namespace vorlenk
