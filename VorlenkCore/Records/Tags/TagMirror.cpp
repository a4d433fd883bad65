/*
 * Writes a mirror to a JSON object and reads it back under the same Field keys, so both methods
 * must cover the same fields.
 */
#include "VorlenkCore/Records/Tags/TagMirror.h"

#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

JsonObject TagMirror::toJson() const {
    JsonObject object;
    jsonPut(object, Field::id, id);
    jsonPut(object, Field::tagId, tagId);
    jsonPut(object, Field::parentId, parentId);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    return object;
}

// Initializers run in the order written, so with several keys at fault the error names the
// earliest.
TagMirror TagMirror::fromJson(const JsonObject& object, const QString& path) {
    return TagMirror{
        .id = jsonRequired<ID<TagMirror>>(object, Field::id, path),
        .tagId = jsonRequired<ID<Tag>>(object, Field::tagId, path),
        .parentId = jsonRequired<ID<Tag>>(object, Field::parentId, path),
        .createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path),
        .updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path),
    };
}

} // namespace vorlenk
