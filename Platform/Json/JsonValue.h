#pragma once

#include "Platform/Util/IdText.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <variant>
#include <vector>

namespace vorlenk {

class JsonValue;
struct JsonMember;

// A JSON array: its elements in order. Declared beside JsonValue because each holds the other.
class JsonArray {
public:
    using const_iterator = std::vector<JsonValue>::const_iterator;

    JsonArray();
    JsonArray(std::initializer_list<JsonValue> values);
    JsonArray(const JsonArray& other);
    JsonArray(JsonArray&& other) noexcept;
    JsonArray& operator=(const JsonArray& other);
    JsonArray& operator=(JsonArray&& other) noexcept;
    ~JsonArray();

    // Out of line: JsonValue is still incomplete here, and vector<JsonValue>::size() needs it complete.
    qsizetype size() const;
    bool isEmpty() const;
    const JsonValue& at(qsizetype index) const;
    void append(JsonValue value);
    void reserve(qsizetype size);

    const_iterator begin() const;
    const_iterator end() const;

    // Element by element, in order.
    bool operator==(const JsonArray& other) const;

private:
    std::vector<JsonValue> values_;
};

// A JSON object: its members in the order they were read or inserted; each key at most once.
class JsonObject {
public:
    using const_iterator = std::vector<JsonMember>::const_iterator;

    JsonObject();
    JsonObject(std::initializer_list<std::pair<QString, JsonValue>> members);
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept;
    ~JsonObject();

    qsizetype size() const;
    bool isEmpty() const;
    bool contains(const QString& key) const;
    // The member's value, or null when the key is absent (use contains() or find() to tell apart).
    const JsonValue& value(const QString& key) const;
    const JsonValue* find(const QString& key) const;
    // Replaces the value of a present key in place; a new key goes last.
    void insert(const QString& key, JsonValue value);
    void remove(const QString& key);
    // Keys in member order.
    QStringList keys() const;

    const_iterator begin() const;
    const_iterator end() const;

    // The same keys with equal values, whatever the member order.
    bool operator==(const JsonObject& other) const;

    // Appends a key the caller knows is absent (a reader that refused repeated keys), without the
    // search insert() makes.
    void appendUnique(QString key, JsonValue value);
    void reserve(qsizetype size);

private:
    std::vector<JsonMember> members_;
};

// One JSON value as read from text or built in code. Integer text stays an integer (signed, or unsigned
// above the signed range) and is never confused with a floating-point number; strings keep every
// character they were given.
class JsonValue {
public:
    enum class Type { Null, Bool, Integer, Unsigned, Double, String, Array, Object };
    enum NullValue { Null };

    JsonValue() = default;
    JsonValue(NullValue) {}
    JsonValue(bool b) : value_(b) {}
    JsonValue(int number) : value_(static_cast<std::int64_t>(number)) {}
    JsonValue(long number) : value_(static_cast<std::int64_t>(number)) {}
    JsonValue(long long number) : value_(static_cast<std::int64_t>(number)) {}
    JsonValue(unsigned number) : value_(static_cast<std::int64_t>(number)) {}
    JsonValue(unsigned long number) : JsonValue(static_cast<unsigned long long>(number)) {}
    JsonValue(unsigned long long number);
    JsonValue(double number) : value_(number) {}
    JsonValue(QString text) : value_(std::move(text)) {}
    JsonValue(const IdText& id) : value_(id.toString()) {}
    JsonValue(const char* text) : value_(QString::fromUtf8(text)) {}
    JsonValue(JsonArray array) : value_(std::move(array)) {}
    JsonValue(JsonObject object) : value_(std::move(object)) {}

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    // Integer text or an integer given in code, signed or unsigned.
    bool isInteger() const { return type() == Type::Integer || type() == Type::Unsigned; }
    // Any number: integer or floating-point.
    bool isNumber() const { return isInteger() || type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool toBool(bool fallback = false) const;
    // Any number as a double (integers beyond 2^53 rounded); the fallback for anything else.
    double toDouble(double fallback = 0) const;
    // A signed integer value; the fallback for anything else, unsigned values above the signed range
    // included.
    std::int64_t toInteger(std::int64_t fallback = 0) const;
    // Only for Type::Unsigned.
    std::uint64_t toUnsigned() const;
    QString toString() const;
    // The array or object held, or an empty one.
    const JsonArray& toArray() const&;
    const JsonObject& toObject() const&;
    JsonArray toArray() &&;
    JsonObject toObject() &&;

    // Same kind and payload; integers and doubles compare as numbers, so 1 equals 1.0 and 0 equals -0.
    bool operator==(const JsonValue& other) const;

private:
    struct NullPayload {
        bool operator==(const NullPayload&) const = default;
    };
    // Alternatives in the order of Type.
    std::variant<NullPayload, bool, std::int64_t, std::uint64_t, double, QString, JsonArray, JsonObject>
        value_;
};

struct JsonMember {
    QString key;
    JsonValue value;

    bool operator==(const JsonMember&) const = default;
};

} // namespace vorlenk
