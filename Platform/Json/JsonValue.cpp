#include "Platform/Json/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorlenk {

namespace {

const JsonValue& nullValue() {
    static const JsonValue null;
    return null;
}

// Exact: 2^53 + 1 as an integer is not the double 2^53.
bool sameNumber(const JsonValue& integer, double number) {
    constexpr double twoTo63 = 9223372036854775808.0;
    if (std::trunc(number) != number) {
        return false;
    }
    if (integer.type() == JsonValue::Type::Unsigned) {
        return number >= twoTo63 && number < 2 * twoTo63 &&
               static_cast<std::uint64_t>(number) == integer.toUnsigned();
    }
    return number >= -twoTo63 && number < twoTo63 && static_cast<std::int64_t>(number) == integer.toInteger();
}

} // namespace

JsonArray::JsonArray() = default;
JsonArray::JsonArray(std::initializer_list<JsonValue> values) : values_(values) {}
JsonArray::JsonArray(const JsonArray& other) = default;
JsonArray::JsonArray(JsonArray&& other) noexcept = default;
JsonArray& JsonArray::operator=(const JsonArray& other) = default;
JsonArray& JsonArray::operator=(JsonArray&& other) noexcept = default;
JsonArray::~JsonArray() = default;

qsizetype JsonArray::size() const {
    return static_cast<qsizetype>(values_.size());
}

bool JsonArray::isEmpty() const {
    return values_.empty();
}

const JsonValue& JsonArray::at(qsizetype index) const {
    return values_.at(static_cast<size_t>(index));
}

void JsonArray::append(JsonValue value) {
    values_.push_back(std::move(value));
}

void JsonArray::reserve(qsizetype size) {
    values_.reserve(static_cast<size_t>(size));
}

JsonArray::const_iterator JsonArray::begin() const {
    return values_.begin();
}

JsonArray::const_iterator JsonArray::end() const {
    return values_.end();
}

bool JsonArray::operator==(const JsonArray& other) const {
    return values_ == other.values_;
}

JsonObject::JsonObject() = default;
JsonObject::JsonObject(std::initializer_list<std::pair<QString, JsonValue>> members) {
    for (const auto& [key, value] : members) {
        insert(key, value);
    }
}
JsonObject::JsonObject(const JsonObject& other) = default;
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject& other) = default;
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;
JsonObject::~JsonObject() = default;

qsizetype JsonObject::size() const {
    return static_cast<qsizetype>(members_.size());
}

bool JsonObject::isEmpty() const {
    return members_.empty();
}

bool JsonObject::contains(const QString& key) const {
    return find(key) != nullptr;
}

const JsonValue& JsonObject::value(const QString& key) const {
    const JsonValue* found = find(key);
    return found ? *found : nullValue();
}

const JsonValue* JsonObject::find(const QString& key) const {
    for (const JsonMember& member : members_) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

void JsonObject::insert(const QString& key, JsonValue value) {
    for (JsonMember& member : members_) {
        if (member.key == key) {
            member.value = std::move(value);
            return;
        }
    }
    members_.push_back(JsonMember{key, std::move(value)});
}

void JsonObject::remove(const QString& key) {
    std::erase_if(members_, [&](const JsonMember& member) { return member.key == key; });
}

QStringList JsonObject::keys() const {
    QStringList keys;
    keys.reserve(size());
    for (const JsonMember& member : members_) {
        keys.append(member.key);
    }
    return keys;
}

void JsonObject::appendUnique(QString key, JsonValue value) {
    members_.push_back(JsonMember{std::move(key), std::move(value)});
}

void JsonObject::reserve(qsizetype size) {
    members_.reserve(static_cast<size_t>(size));
}

JsonObject::const_iterator JsonObject::begin() const {
    return members_.begin();
}

JsonObject::const_iterator JsonObject::end() const {
    return members_.end();
}

bool JsonObject::operator==(const JsonObject& other) const {
    if (members_.size() != other.members_.size()) {
        return false;
    }
    return std::all_of(members_.begin(), members_.end(), [&](const JsonMember& member) {
        const JsonValue* theirs = other.find(member.key);
        return theirs && *theirs == member.value;
    });
}

JsonValue::JsonValue(unsigned long long number) {
    if (number <= static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) {
        value_ = static_cast<std::int64_t>(number);
    } else {
        value_ = static_cast<std::uint64_t>(number);
    }
}

bool JsonValue::toBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&value_);
    return b ? *b : fallback;
}

double JsonValue::toDouble(double fallback) const {
    switch (type()) {
    case Type::Integer:
        return static_cast<double>(std::get<std::int64_t>(value_));
    case Type::Unsigned:
        return static_cast<double>(std::get<std::uint64_t>(value_));
    case Type::Double:
        return std::get<double>(value_);
    default:
        return fallback;
    }
}

std::int64_t JsonValue::toInteger(std::int64_t fallback) const {
    const std::int64_t* number = std::get_if<std::int64_t>(&value_);
    return number ? *number : fallback;
}

std::uint64_t JsonValue::toUnsigned() const {
    const std::uint64_t* number = std::get_if<std::uint64_t>(&value_);
    return number ? *number : 0;
}

QString JsonValue::toString() const {
    const QString* text = std::get_if<QString>(&value_);
    return text ? *text : QString();
}

JsonArray JsonValue::toArray() && {
    JsonArray* array = std::get_if<JsonArray>(&value_);
    return array ? std::move(*array) : JsonArray();
}

JsonObject JsonValue::toObject() && {
    JsonObject* object = std::get_if<JsonObject>(&value_);
    return object ? std::move(*object) : JsonObject();
}

const JsonArray& JsonValue::toArray() const& {
    static const JsonArray empty;
    const JsonArray* array = std::get_if<JsonArray>(&value_);
    return array ? *array : empty;
}

const JsonObject& JsonValue::toObject() const& {
    static const JsonObject empty;
    const JsonObject* object = std::get_if<JsonObject>(&value_);
    return object ? *object : empty;
}

bool JsonValue::operator==(const JsonValue& other) const {
    if (isNumber() && other.isNumber()) {
        if (type() == other.type() || (isInteger() && other.isInteger())) {
            // Unsigned values are all above the signed range, so mixed integer kinds never match.
            return value_ == other.value_;
        }
        const JsonValue& number = type() == Type::Double ? other : *this;
        return sameNumber(number, type() == Type::Double ? toDouble() : other.toDouble());
    }
    return value_ == other.value_;
}

} // namespace vorlenk
