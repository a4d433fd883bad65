/*
 * Holds a note's table as plain values, with the text, hash and JSON conversions it needs to be
 * stored and compared.
 */
#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Notes/NoteInline.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace vorlenk {

struct NoteTable {
    enum class Alignment { leading, center, trailing };

    // Nothing in the type ties this count to the number of header cells or to row lengths, so
    // check an index before using it across them.
    std::vector<Alignment> alignments;
    std::vector<NoteInline> header;
    std::vector<std::vector<NoteInline>> rows;

    bool operator==(const NoteTable&) const = default;
};

// "l", "c" and "r".
QString toRaw(NoteTable::Alignment alignment);
// None for a text that matches no alignment; the JSON decoder turns that into an error.
std::optional<NoteTable::Alignment> noteAlignmentFromRaw(QStringView raw);

// Has to stay consistent with operator==: equal tables must give equal hashes.
size_t qHash(const NoteTable& table, size_t seed = 0);

template <> struct JsonCodec<NoteTable::Alignment> {
    static JsonValue encode(NoteTable::Alignment alignment) { return toRaw(alignment); }
    static NoteTable::Alignment decode(const JsonValue& json, const QString& path);
};

// {"a": alignments, "h": header cells, "r": rows of cells}, all required.
template <> struct JsonCodec<NoteTable> {
    static JsonValue encode(const NoteTable& table);
    static NoteTable decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
