/*
 * Decides whether notes can go to the watch for editing and carries them through JSON.
 */
#include "VorlenkCore/Watch/Workspace/WatchRawNotes.h"

#include "VorlenkCore/Watch/Workspace/GraphemeText.h"

namespace vorlenk {

std::optional<WatchRawNotes> WatchRawNotes::make(const std::optional<QString>& notes) {
    // Blank notes give a result without text, distinct from the nullopt for notes that are too
    // long.
    if (!notes || notes->trimmed().isEmpty())
        return WatchRawNotes{};
    // A character takes at least one UTF-16 unit, so notes of up to 8000 units pass without the
    // character count; 9000 units holding 7900 characters pass after it.
    if (qint64(notes->size()) > limit && GraphemeText::count(*notes) > limit)
        return std::nullopt;
    return WatchRawNotes{notes};
}

JsonValue JsonCodec<WatchRawNotes>::encode(const WatchRawNotes& notes) {
    JsonObject o;
    jsonPut(o, QStringLiteral("text"), notes.text);
    return o;
}

WatchRawNotes JsonCodec<WatchRawNotes>::decode(const JsonValue& json, const QString& path) {
    return {jsonOptional<QString>(JsonCodec<JsonObject>::decode(json, path), QStringLiteral("text"), path)};
}

} // namespace vorlenk
