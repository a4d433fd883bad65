#include "VorlenkCore/Notes/NoteTable.h"

namespace vorlenk {

QString toRaw(NoteTable::Alignment alignment) {
    switch (alignment) {
    case NoteTable::Alignment::leading:
        return QStringLiteral("l");
    case NoteTable::Alignment::center:
        return QStringLiteral("c");
    case NoteTable::Alignment::trailing:
        return QStringLiteral("r");
    }
    return {};
}

std::optional<NoteTable::Alignment> noteAlignmentFromRaw(QStringView raw) {
    for (const auto alignment :
         {NoteTable::Alignment::leading, NoteTable::Alignment::center, NoteTable::Alignment::trailing}) {
        if (raw == toRaw(alignment)) {
            return alignment;
        }
    }
    return std::nullopt;
}

size_t qHash(const NoteTable& table, size_t seed) {
    size_t hash = seed;
    for (const auto alignment : table.alignments) {
        hash = qHashMulti(hash, static_cast<int>(alignment));
    }
    hash = qHashRange(table.header.begin(), table.header.end(), hash);
    for (const auto& row : table.rows) {
        hash = qHashRange(row.begin(), row.end(), hash);
    }
    return hash;
}

NoteTable::Alignment JsonCodec<NoteTable::Alignment>::decode(const JsonValue& json, const QString& path) {
    const QString raw = JsonCodec<QString>::decode(json, path);
    if (const auto alignment = noteAlignmentFromRaw(raw)) {
        return *alignment;
    }
    throw JsonError::invalidValue(path, QStringLiteral("Unknown alignment '%1'").arg(raw));
}

JsonValue JsonCodec<NoteTable>::encode(const NoteTable& table) {
    JsonObject object;
    jsonPut(object, QStringLiteral("a"), table.alignments);
    jsonPut(object, QStringLiteral("h"), table.header);
    jsonPut(object, QStringLiteral("r"), table.rows);
    return object;
}

NoteTable JsonCodec<NoteTable>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    return {jsonRequired<std::vector<NoteTable::Alignment>>(object, QStringLiteral("a"), path),
            jsonRequired<std::vector<NoteInline>>(object, QStringLiteral("h"), path),
            jsonRequired<std::vector<std::vector<NoteInline>>>(object, QStringLiteral("r"), path)};
}

} // namespace vorlenk
