#pragma once

#include "Platform/Json/JsonCodec.h"
#include "Platform/Json/JsonValue.h"

#include <QString>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace vorlenk {

// A JSON value whose shape is not modelled field by field (options, filter rules, unknown keys of
// a repeat rule). Every number is a double; objects are unordered.
struct AnyJSON {
    struct Null {
        bool operator==(const Null&) const = default;
    };
    using Array = std::vector<AnyJSON>;
    using Object = std::map<QString, AnyJSON>;

    // Cases in this order: bool, number, string, array, object, null.
    std::variant<bool, double, QString, Array, Object, Null> value = Null{};

    AnyJSON() = default;
    AnyJSON(bool b) : value(b) {}
    AnyJSON(double number) : value(number) {}
    AnyJSON(int number) : value(static_cast<double>(number)) {}
    AnyJSON(QString text) : value(std::move(text)) {}
    AnyJSON(const char* text) : value(QString::fromUtf8(text)) {}
    AnyJSON(Array array) : value(std::move(array)) {}
    AnyJSON(Object object) : value(std::move(object)) {}
    AnyJSON(Null) : value(Null{}) {}

    bool isNull() const { return std::holds_alternative<Null>(value); }

    // Absent when the text is not one JSON value (the empty text included); never throws.
    static std::optional<AnyJSON> fromJsonString(const QString& text);
    // Canonical text (sorted keys, "/" unescaped); "null" when a number is not finite.
    QString jsonString() const;

    // Integers of either kind become doubles.
    static AnyJSON fromJsonValue(const JsonValue& json);
    // Whole numbers below 1e15 become integers; NaN and infinities are kept for the writer to refuse.
    JsonValue toJsonValue() const;

    // The value read as T through T's codec; throws the codec's JsonError, naming paths below `path`.
    template <class T> T decode(const QString& path = {}) const {
        return JsonCodec<T>::decode(toJsonValue(), path);
    }

    // Same case and payload; numbers as doubles (0 == -0, NaN equals nothing); texts compare in
    // canonical composition (NFC); objects as maps.
    bool operator==(const AnyJSON& other) const;
};

size_t qHash(const AnyJSON& json, size_t seed = 0);

template <> struct JsonCodec<AnyJSON> {
    static JsonValue encode(const AnyJSON& json) { return json.toJsonValue(); }
    static AnyJSON decode(const JsonValue& json, const QString&) { return AnyJSON::fromJsonValue(json); }
};

} // namespace vorlenk

template <> struct std::hash<vorlenk::AnyJSON> {
    size_t operator()(const vorlenk::AnyJSON& json) const noexcept { return vorlenk::qHash(json); }
};
