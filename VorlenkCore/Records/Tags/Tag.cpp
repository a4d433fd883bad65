/*
 * Writes a tag to a JSON object and reads it back under the same Field keys. The two methods must
 * stay in step: a field added to one but not the other is lost or fails on a round trip.
 */
#include "VorlenkCore/Records/Tags/Tag.h"

#include "VorlenkCore/Values/InstantText.h"

namespace vorlenk {

JsonObject Tag::toJson() const {
    JsonObject object;
    jsonPut(object, Field::id, id);
    jsonPut(object, Field::name, name);
    jsonPut(object, Field::colorStyleClass, colorStyleClass);
    jsonPut(object, Field::customColor, customColor);
    jsonPut(object, Field::textColor, textColor);
    jsonPut(object, Field::shortcutKey, shortcutKey);
    jsonPut(object, Field::parentId, parentId);
    jsonPut(object, Field::createdAt, createdAt);
    jsonPut(object, Field::updatedAt, updatedAt);
    return object;
}

// The braced initializers run in the order written, so when several keys are at fault the error
// names the earliest of them. The designators must follow the order of the struct's members, or
// this does not compile.
Tag Tag::fromJson(const JsonObject& object, const QString& path) {
    return Tag{
        .id = jsonRequired<ID<Tag>>(object, Field::id, path),
        .name = jsonRequired<QString>(object, Field::name, path),
        .colorStyleClass = jsonOptional<QString>(object, Field::colorStyleClass, path),
        .customColor = jsonOptional<QString>(object, Field::customColor, path),
        .textColor = jsonOptional<QString>(object, Field::textColor, path),
        .shortcutKey = jsonOptional<QString>(object, Field::shortcutKey, path),
        .parentId = jsonOptional<ID<Tag>>(object, Field::parentId, path),
        .createdAt = jsonRequired<QDateTime>(object, Field::createdAt, path),
        .updatedAt = jsonRequired<QDateTime>(object, Field::updatedAt, path),
    };
}

} // namespace vorlenk
