#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Notes/NoteCheckbox.h"

#include <optional>

namespace vorlenk {

// Where a list-item block sits: its nesting depth, its number in an ordered list, its checkbox,
// and whether it is a later block of an item that already started.
struct NoteListItem {
    qint64 depth = 0;
    std::optional<qint64> ordinal;
    std::optional<NoteCheckbox> checkbox;
    bool isContinuation = false;

    bool operator==(const NoteListItem&) const = default;
};

size_t qHash(const NoteListItem& item, size_t seed = 0);

// {"i": index, "c": isChecked}, both required.
template <> struct JsonCodec<NoteCheckbox> {
    static JsonValue encode(const NoteCheckbox& checkbox);
    static NoteCheckbox decode(const JsonValue& json, const QString& path);
};

// {"d": depth, "o": ordinal, "c": checkbox, "k": true for a continuation}.
template <> struct JsonCodec<NoteListItem> {
    static JsonValue encode(const NoteListItem& item);
    static NoteListItem decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
