/*
 * Reads instants and objects out of parsed JSON, passing the member's path along so that a failure
 * names the place.
 */
#include "VorlenkCore/Wire/WireJson.h"

namespace vorlenk {

std::optional<QDateTime> WireJson::optionalInstant(const JsonObject& object, const QString& key,
                                                   const QString& path) {
    const JsonValue* json = object.find(key);
    // Only a missing key or null gives none; a present value that is no instant is still left to
    // the decoder to judge.
    if (!json || json->isNull()) {
        return std::nullopt;
    }
    return RFC3339::decode(*json, jsonPath(path, key));
}

QDateTime WireJson::requiredInstant(const JsonObject& object, const QString& key, const QString& path) {
    const JsonValue* json = object.find(key);
    if (!json || json->isNull()) {
        throw JsonError::missingKey(jsonPath(path, key));
    }
    return RFC3339::decode(*json, jsonPath(path, key));
}

// The result refers into json, so it is valid only as long as json is.
const JsonObject& WireJson::object(const JsonValue& json, const QString& path) {
    if (!json.isObject()) {
        throw JsonError::wrongType(path, QStringLiteral("an object"));
    }
    return json.toObject();
}

} // namespace vorlenk
