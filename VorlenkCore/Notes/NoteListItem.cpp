/*
 * Hashes list items and converts them and their checkboxes to and from JSON objects with
 * one-letter keys. A key has meaning only within its own object: "c" is the nested checkbox in an
 * item but the checked flag inside a checkbox.
 */
#include "VorlenkCore/Notes/NoteListItem.h"

namespace vorlenk {

size_t qHash(const NoteListItem& item, size_t seed) {
    // The presence flags keep an item without an ordinal apart from one numbered 0, and a missing
    // checkbox apart from an unchecked one at index 0.
    return qHashMulti(seed, item.depth, item.ordinal.has_value(), item.ordinal.value_or(0),
                      item.checkbox.has_value(), item.checkbox.value_or(NoteCheckbox{}), item.isContinuation);
}

JsonValue JsonCodec<NoteCheckbox>::encode(const NoteCheckbox& checkbox) {
    JsonObject object;
    jsonPut(object, QStringLiteral("i"), checkbox.index);
    jsonPut(object, QStringLiteral("c"), checkbox.isChecked);
    return object;
}

NoteCheckbox JsonCodec<NoteCheckbox>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    return {jsonRequired<qint64>(object, QStringLiteral("i"), path),
            jsonRequired<bool>(object, QStringLiteral("c"), path)};
}

JsonValue JsonCodec<NoteListItem>::encode(const NoteListItem& item) {
    JsonObject object;
    jsonPut(object, QStringLiteral("d"), item.depth);
    jsonPut(object, QStringLiteral("o"), item.ordinal);
    jsonPut(object, QStringLiteral("c"), item.checkbox);
    // Written only when true; decode reads a missing "k" as false.
    if (item.isContinuation) {
        jsonPut(object, QStringLiteral("k"), true);
    }
    return object;
}

NoteListItem JsonCodec<NoteListItem>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    // The values are matched by position, so their order matters.
    return {jsonRequired<qint64>(object, QStringLiteral("d"), path),
            jsonOptional<qint64>(object, QStringLiteral("o"), path),
            jsonOptional<NoteCheckbox>(object, QStringLiteral("c"), path),
            jsonOptional<bool>(object, QStringLiteral("k"), path).value_or(false)};
}

} // namespace vorlenk
