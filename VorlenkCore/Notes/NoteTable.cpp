/*
 * Turns note tables and their column alignments into JSON and back, and hashes them. Alignments
 * pass through one text table used in both directions, and the codec for a whole table relies on
 * the codecs of its alignments and cells. Decoding throws on an unknown alignment instead of
 * choosing a default.
 */
#include "VorlenkCore/Notes/NoteTable.h"

#include "Platform/Util/RawTable.h"

namespace vorlenk {

namespace {

constexpr RawTable<NoteTable::Alignment, 3> alignmentTexts{{
    {NoteTable::Alignment::leading, u"l"},
    {NoteTable::Alignment::center, u"c"},
    {NoteTable::Alignment::trailing, u"r"},
}};

} // namespace

QString toRaw(NoteTable::Alignment alignment) {
    return rawOf(alignmentTexts, alignment);
}

std::optional<NoteTable::Alignment> noteAlignmentFromRaw(QStringView raw) {
    return fromRawOf(alignmentTexts, raw);
}

// Row boundaries are not mixed in, so the same cells split differently into rows hash alike and
// only operator== tells them apart.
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
    // The path goes into the error so that the caller can locate the bad value.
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
    // The values fill the members by position, so their order must match the declaration in
    // NoteTable. Row lengths are not compared with the header or the alignments.
    return {jsonRequired<std::vector<NoteTable::Alignment>>(object, QStringLiteral("a"), path),
            jsonRequired<std::vector<NoteInline>>(object, QStringLiteral("h"), path),
            jsonRequired<std::vector<std::vector<NoteInline>>>(object, QStringLiteral("r"), path)};
}

} // namespace vorlenk
