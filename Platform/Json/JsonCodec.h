#pragma once

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Util/CompactOptional.h"
#include "Platform/Util/SharedList.h"
#include "Platform/Util/SharedOptional.h"

#include <QString>
#include <cmath>
#include <optional>
#include <vector>

namespace vorlenk {

// How one value type is written to and read from JSON. Types specialise it next to their own
// declaration; decode throws JsonError naming the path it was given.
template <class T> struct JsonCodec;

template <> struct JsonCodec<QString> {
    static JsonValue encode(const QString& value) { return value; }
    static QString decode(const JsonValue& json, const QString& path) {
        if (!json.isString()) {
            throw JsonError::wrongType(path, QStringLiteral("a string"));
        }
        return json.toString();
    }
};

template <> struct JsonCodec<bool> {
    static JsonValue encode(bool value) { return value; }
    static bool decode(const JsonValue& json, const QString& path) {
        if (!json.isBool()) {
            throw JsonError::wrongType(path, QStringLiteral("a boolean"));
        }
        return json.toBool();
    }
};

template <> struct JsonCodec<qint64> {
    static JsonValue encode(qint64 value) { return value; }
    static qint64 decode(const JsonValue& json, const QString& path) {
        if (json.type() == JsonValue::Type::Integer) {
            return json.toInteger();
        }
        const double number = json.toDouble();
        // A whole number written in float form still names an integer; 2^63 itself does not fit.
        if (json.type() == JsonValue::Type::Double && std::trunc(number) == number &&
            number >= -9223372036854775808.0 && number < 9223372036854775808.0) {
            return static_cast<qint64>(number);
        }
        throw JsonError::wrongType(path, QStringLiteral("an integer"));
    }
};

template <> struct JsonCodec<double> {
    static JsonValue encode(double value) { return value; }
    static double decode(const JsonValue& json, const QString& path) {
        if (!json.isNumber()) {
            throw JsonError::wrongType(path, QStringLiteral("a number"));
        }
        return json.toDouble();
    }
};

// Any value, kept as it is.
template <> struct JsonCodec<JsonValue> {
    static JsonValue encode(const JsonValue& value) { return value; }
    static JsonValue decode(const JsonValue& json, const QString&) { return json; }
};

// A nested object the caller reads key by key.
template <> struct JsonCodec<JsonObject> {
    static JsonValue encode(const JsonObject& value) { return value; }
    static JsonObject decode(const JsonValue& json, const QString& path) {
        if (!json.isObject()) {
            throw JsonError::wrongType(path, QStringLiteral("an object"));
        }
        return json.toObject();
    }
};

template <class T> struct JsonCodec<std::vector<T>> {
    static JsonValue encode(const std::vector<T>& values) {
        JsonArray array;
        array.reserve(static_cast<qsizetype>(values.size()));
        for (const T& value : values) {
            array.append(JsonCodec<T>::encode(value));
        }
        return array;
    }
    static std::vector<T> decode(const JsonValue& json, const QString& path) {
        if (!json.isArray()) {
            throw JsonError::wrongType(path, QStringLiteral("an array"));
        }
        const JsonArray& array = json.toArray();
        std::vector<T> values;
        values.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            values.push_back(JsonCodec<T>::decode(array.at(i), jsonPath(path, i)));
        }
        return values;
    }
};

// The same array as the vector's.
template <class T> struct JsonCodec<SharedList<T>> {
    static JsonValue encode(const SharedList<T>& values) { return JsonCodec<std::vector<T>>::encode(values); }
    static SharedList<T> decode(const JsonValue& json, const QString& path) {
        return JsonCodec<std::vector<T>>::decode(json, path);
    }
};

// Reads a required member: a missing key or null fails with JsonError::Kind::missingKey.
template <class T> T jsonRequired(const JsonObject& object, const QString& key, const QString& parent = {}) {
    const JsonValue* json = object.find(key);
    if (!json || json->isNull()) {
        throw JsonError::missingKey(jsonPath(parent, key));
    }
    return JsonCodec<T>::decode(*json, jsonPath(parent, key));
}

// Reads an optional member: a missing key or null reads as absent; a present value must decode.
template <class T>
std::optional<T> jsonOptional(const JsonObject& object, const QString& key, const QString& parent = {}) {
    const JsonValue* json = object.find(key);
    if (!json || json->isNull()) {
        return std::nullopt;
    }
    return JsonCodec<T>::decode(*json, jsonPath(parent, key));
}

template <class T> void jsonPut(JsonObject& object, const QString& key, const T& value) {
    object.insert(key, JsonCodec<T>::encode(value));
}

// An absent optional leaves the key out.
template <class T> void jsonPut(JsonObject& object, const QString& key, const std::optional<T>& value) {
    if (value) {
        object.insert(key, JsonCodec<T>::encode(*value));
    }
}
template <class T> void jsonPut(JsonObject& object, const QString& key, const SharedOptional<T>& value) {
    if (value) {
        object.insert(key, JsonCodec<T>::encode(*value));
    }
}
template <class T> void jsonPut(JsonObject& object, const QString& key, const CompactOptional<T>& value) {
    if (value) {
        object.insert(key, JsonCodec<T>::encode(*value));
    }
}

} // namespace vorlenk
