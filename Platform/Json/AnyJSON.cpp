#include "Platform/Json/AnyJSON.h"

#include "Platform/Json/CanonicalJson.h"
#include "Platform/Util/Overloaded.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

namespace vorlenk {

namespace {

QString composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

} // namespace

std::optional<AnyJSON> AnyJSON::fromJsonString(const QString& text) {
    try {
        return fromJsonValue(CanonicalJson::parse(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

QString AnyJSON::jsonString() const {
    try {
        return CanonicalJson::writeText(toJsonValue());
    } catch (const JsonError&) {
        return QStringLiteral("null");
    }
}

AnyJSON AnyJSON::fromJsonValue(const QJsonValue& json) {
    switch (json.type()) {
    case QJsonValue::Bool:
        return AnyJSON(json.toBool());
    case QJsonValue::Double:
        return AnyJSON(json.toDouble());
    case QJsonValue::String:
        return AnyJSON(json.toString());
    case QJsonValue::Array: {
        Array array;
        for (const QJsonValue& element : json.toArray()) {
            array.push_back(fromJsonValue(element));
        }
        return AnyJSON(std::move(array));
    }
    case QJsonValue::Object: {
        Object object;
        const QJsonObject members = json.toObject();
        for (auto it = members.begin(); it != members.end(); ++it) {
            object.emplace(it.key(), fromJsonValue(it.value()));
        }
        return AnyJSON(std::move(object));
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    return AnyJSON();
}

QJsonValue AnyJSON::toJsonValue() const {
    return std::visit(Overloaded{
                          [](bool b) { return QJsonValue(b); },
                          [](double number) {
                              if (std::isfinite(number) && std::trunc(number) == number &&
                                  std::fabs(number) < 1e15) {
                                  return QJsonValue(static_cast<qint64>(number));
                              }
                              return QJsonValue(number);
                          },
                          [](const QString& text) { return QJsonValue(text); },
                          [](const Array& array) {
                              QJsonArray out;
                              for (const AnyJSON& element : array) {
                                  out.append(element.toJsonValue());
                              }
                              return QJsonValue(out);
                          },
                          [](const Object& object) {
                              QJsonObject out;
                              for (const auto& [key, member] : object) {
                                  out.insert(key, member.toJsonValue());
                              }
                              return QJsonValue(out);
                          },
                          [](Null) { return QJsonValue(QJsonValue::Null); },
                      },
                      value);
}

bool AnyJSON::operator==(const AnyJSON& other) const {
    if (value.index() != other.value.index()) {
        return false;
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        const QString& otherText = std::get<QString>(other.value);
        return *text == otherText || composed(*text) == composed(otherText);
    }
    // Doubles compare by ==, arrays and maps element by element through this operator.
    return value == other.value;
}

size_t qHash(const AnyJSON& json, size_t seed) {
    return std::visit(Overloaded{
                          [seed](bool b) { return qHashMulti(seed, 1, b); },
                          // -0 hashes like 0, as they are equal.
                          [seed](double number) { return qHashMulti(seed, 2, number == 0 ? 0.0 : number); },
                          [seed](const QString& text) { return qHashMulti(seed, 3, composed(text)); },
                          [seed](const AnyJSON::Array& array) {
                              size_t hash = qHashMulti(seed, 4);
                              for (const AnyJSON& element : array) {
                                  hash = qHash(element, hash);
                              }
                              return hash;
                          },
                          [seed](const AnyJSON::Object& object) {
                              // Member hashes are summed, so insertion order cannot matter.
                              size_t sum = 0;
                              for (const auto& [key, member] : object) {
                                  sum += qHashMulti(0, key, qHash(member));
                              }
                              return qHashMulti(seed, 5, sum);
                          },
                          [seed](AnyJSON::Null) { return qHashMulti(seed, 0); },
                      },
                      json.value);
}

} // namespace vorlenk
