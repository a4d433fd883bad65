#include "VorlenkUI/Navigation/CompactColumn.h"

namespace vorlenk {

QString toRaw(CompactColumn column) {
    return column == CompactColumn::sidebar ? QStringLiteral("sidebar") : QStringLiteral("content");
}

std::optional<CompactColumn> compactColumnFromRaw(QStringView raw) {
    if (raw == u"sidebar")
        return CompactColumn::sidebar;
    if (raw == u"content")
        return CompactColumn::content;
    return std::nullopt;
}

CompactColumn JsonCodec<CompactColumn>::decode(const JsonValue& json, const QString& path) {
    const std::optional<CompactColumn> column = compactColumnFromRaw(JsonCodec<QString>::decode(json, path));
    if (!column)
        throw JsonError::wrongType(path, QStringLiteral("\"sidebar\" or \"content\""));
    return *column;
}

} // namespace vorlenk
