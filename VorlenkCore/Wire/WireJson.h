#pragma once

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Wire/RFC3339.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// The member rules every wire and payload shares. Reading: a missing key and null are the same, and a
// present value of the wrong JSON type fails with the member's path. Writing: each payload member has
// one fixed mode, always written (jsonPut of a plain value), omitted when absent (jsonPut of an
// optional) or null when absent (putNullable).
struct WireJson {
    static std::optional<QDateTime> optionalInstant(const JsonObject& object, const QString& key,
                                                    const QString& path);
    static QDateTime requiredInstant(const JsonObject& object, const QString& key, const QString& path);

    template <class T>
    static void putNullable(JsonObject& object, const QString& key, const std::optional<T>& value) {
        object.insert(key, value ? JsonCodec<T>::encode(*value) : JsonValue());
    }
    static void putNullableInstant(JsonObject& object, const QString& key,
                                   const std::optional<QDateTime>& instant) {
        object.insert(key, instant ? JsonValue(RFC3339::string(*instant)) : JsonValue());
    }

    // The object a wire is read from; any other JSON type fails.
    static const JsonObject& object(const JsonValue& json, const QString& path);
};

// The codec of a wire read from one JSON object through its fromJson.
template <class Wire> struct WireObjectCodec {
    static Wire decode(const JsonValue& json, const QString& path) {
        return Wire::fromJson(WireJson::object(json, path), path);
    }
};

// The codec of a payload written as its toJson object.
template <class Payload> struct PayloadObjectCodec {
    static JsonValue encode(const Payload& payload) { return payload.toJson(); }
};

} // namespace vorlenk
