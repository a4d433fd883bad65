/*
 * Converts loosely shaped JSON to and from JsonValue by recursion, and to and from text by way of
 * CanonicalJson. Parse and write errors end here: reading turns them into an absent value, writing
 * into the text "null". Equality and hashing follow the same rules for texts and zeros, so that
 * equal values land in the same hash bucket.
 */
#include "Platform/Json/AnyJSON.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Util/Overloaded.h"

#include <QHashFunctions>
#include <cmath>

namespace vorlenk {

namespace {

// Shared by operator== and qHash; changing the form in only one of them would let equal texts hash
// differently.
QString composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

std::optional<AnyJSON> AnyJSON::fromJsonString(const QString& text) {
    try {
        return fromJsonValue(CanonicalJson::parse(text));
    } catch (const JsonError&) {
        // Absent means unreadable. The text "null" is readable and gives a present value that
        // holds Null.
        return std::nullopt;
    }
}

QString AnyJSON::jsonString() const {
    try {
        return CanonicalJson::writeText(toJsonValue());
    } catch (const JsonError&) {
        // One number that is not finite, however deep, replaces the whole text: an object with a
        // NaN member gives "null", not an object with a null member.
        return QStringLiteral("null");
    }
}

AnyJSON AnyJSON::fromJsonValue(const JsonValue& json) {
    switch (json.type()) {
    case JsonValue::Type::Bool:
        return AnyJSON(json.toBool());
    case JsonValue::Type::Integer:
    case JsonValue::Type::Unsigned:
    case JsonValue::Type::Double:
        // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
        return AnyJSON(json.toDouble());
    case JsonValue::Type::String:
        return AnyJSON(json.toString());
    case JsonValue::Type::Array: {
        Array array;
        array.reserve(static_cast<size_t>(json.toArray().size()));
        for (const JsonValue& element : json.toArray()) {
            array.push_back(fromJsonValue(element));
        }
        return AnyJSON(std::move(array));
    }
    case JsonValue::Type::Object: {
        Object object;
        for (const JsonMember& member : json.toObject()) {
            // The map orders members by key, so the order they had in the source is not kept.
            object.emplace(member.key, fromJsonValue(member.value));
        }
        return AnyJSON(std::move(object));
    }
    case JsonValue::Type::Null:
        break;
    }
    return AnyJSON();
}

JsonValue AnyJSON::toJsonValue() const {
    return std::visit(Overloaded{
                          [](bool b) { return JsonValue(b); },
                          [](double number) {
                              // 3.0 becomes the integer 3 and -0.0 becomes 0, while 2.5 and 1e15
                              // stay doubles. Whole doubles below this bound are exact, so the
                              // cast loses nothing.
                              if (std::isfinite(number) && std::trunc(number) == number &&
                                  std::fabs(number) < 1e15) {
                                  return JsonValue(static_cast<qint64>(number));
                              }
                              return JsonValue(number);
                          },
                          [](const QString& text) { return JsonValue(text); },
                          [](const Array& array) {
                              JsonArray out;
                              out.reserve(static_cast<qsizetype>(array.size()));
                              for (const AnyJSON& element : array) {
                                  out.append(element.toJsonValue());
                              }
                              return JsonValue(std::move(out));
                          },
                          [](const Object& object) {
                              JsonObject out;
                              for (const auto& [key, member] : object) {
                                  out.insert(key, member.toJsonValue());
                              }
                              return JsonValue(std::move(out));
                          },
                          [](Null) { return JsonValue(); },
                      },
                      value);
}

bool AnyJSON::operator==(const AnyJSON& other) const {
    // Values of different cases are never equal, so true differs from 1. The check also guarantees
    // that std::get below finds a text and does not throw.
    if (value.index() != other.value.index()) {
        return false;
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        const QString& otherText = std::get<QString>(other.value);
        // Identical texts are settled without normalising. Otherwise U+00E9 equals "e" followed by
        // U+0301, as both compose to the same character.
        return *text == otherText || composed(*text) == composed(otherText);
    }
    // Doubles compare by ==, arrays and maps element by element through this operator.
    return value == other.value;
}

// Each case mixes in its own number, which keeps, for example, an empty array and an empty object
// from hashing alike by construction.
size_t qHash(const AnyJSON& json, size_t seed) {
    return std::visit(Overloaded{
                          [seed](bool b) { return qHashMulti(seed, 1, b); },
                          // -0 hashes like 0, as they are equal.
                          [seed](double number) { return qHashMulti(seed, 2, number == 0 ? 0.0 : number); },
                          [seed](const QString& text) { return qHashMulti(seed, 3, composed(text)); },
                          [seed](const AnyJSON::Array& array) {
                              size_t hash = qHashMulti(seed, 4);
                              for (const AnyJSON& element : array) {
                                  // The running hash seeds the next element, so the order of
                                  // elements counts, as it does in operator==.
                                  hash = qHash(element, hash);
                              }
                              return hash;
                          },
                          [seed](const AnyJSON::Object& object) {
                              // Member hashes are summed, so insertion order cannot matter.
                              size_t sum = 0;
                              for (const auto& [key, member] : object) {
                                  // Keys are hashed as they stand, without composition, because
                                  // the map comparison in operator== takes them that way too; only
                                  // text values are composed. The caller's seed enters once, after
                                  // the sum.
                                  sum += qHashMulti(0, key, qHash(member));
                              }
                              return qHashMulti(seed, 5, sum);
                          },
                          [seed](AnyJSON::Null) { return qHashMulti(seed, 0); },
                      },
                      json.value);
}

} // namespace vorlenk
