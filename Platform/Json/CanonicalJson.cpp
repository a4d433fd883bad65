#include "Platform/Json/CanonicalJson.h"

#include "Platform/Json/JsonError.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <simdjson.h>
#include <string_view>
#include <utility>
#include <vector>

namespace vorlenk {

namespace {

void writeString(QByteArray& out, const QString& text) {
    out += '"';
    const QByteArray utf8 = text.toUtf8();
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += QByteArray::number(byte, 16).rightJustified(2, '0');
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void writeDouble(QByteArray& out, double number, const QString& path) {
    if (!std::isfinite(number)) {
        throw JsonError(JsonError::Kind::nonFiniteNumber, path, QStringLiteral("number is not finite"));
    }
    if (std::trunc(number) == number && std::fabs(number) < 1e15) {
        out += QByteArray::number(static_cast<qint64>(number)); // also turns -0 into 0
        return;
    }
    QByteArray text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    // A whole number of 16 or more significant digits comes out bare; the exponent form keeps it
    // recognisable as floating-point.
    if (!text.contains('.') && !text.contains('e')) {
        text = QByteArray::number(number, 'e', QLocale::FloatingPointShortest);
    }
    out += text;
}

void writeValue(QByteArray& out, const JsonValue& value, const QString& path) {
    switch (value.type()) {
    case JsonValue::Type::Null:
        out += "null";
        break;
    case JsonValue::Type::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case JsonValue::Type::Integer:
        out += QByteArray::number(value.toInteger());
        break;
    case JsonValue::Type::Unsigned:
        out += QByteArray::number(value.toUnsigned());
        break;
    case JsonValue::Type::Double:
        writeDouble(out, value.toDouble(), path);
        break;
    case JsonValue::Type::String:
        writeString(out, value.toString());
        break;
    case JsonValue::Type::Array: {
        out += '[';
        qsizetype index = 0;
        for (const JsonValue& element : value.toArray()) {
            if (index > 0) {
                out += ',';
            }
            writeValue(out, element, jsonPath(path, index));
            ++index;
        }
        out += ']';
        break;
    }
    case JsonValue::Type::Object: {
        // Each value is written from the member it sits in; nothing is looked up again by key.
        std::vector<std::pair<QByteArray, const JsonMember*>> members;
        members.reserve(value.toObject().size());
        for (const JsonMember& member : value.toObject()) {
            members.emplace_back(member.key.toUtf8(), &member);
        }
        std::sort(members.begin(), members.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        out += '{';
        bool first = true;
        for (const auto& [utf8, member] : members) {
            if (!first) {
                out += ',';
            }
            first = false;
            writeString(out, member->key);
            out += ':';
            writeValue(out, member->value, jsonPath(path, member->key));
        }
        out += '}';
        break;
    }
    }
}

JsonError malformed(const QString& reason) {
    return JsonError(JsonError::Kind::malformed, QString(), QStringLiteral("invalid JSON: %1").arg(reason));
}

JsonError malformed(simdjson::error_code error) {
    return malformed(QString::fromUtf8(simdjson::error_message(error)));
}

bool hasRepeatedKey(std::vector<std::string_view>& keys) {
    if (keys.size() <= 8) {
        for (size_t i = 0; i < keys.size(); ++i) {
            for (size_t j = i + 1; j < keys.size(); ++j) {
                if (keys[i] == keys[j]) {
                    return true;
                }
            }
        }
        return false;
    }
    std::sort(keys.begin(), keys.end());
    return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

JsonValue toValue(simdjson::dom::element element) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::ARRAY: {
        const simdjson::dom::array elements = element.get_array().value_unsafe();
        JsonArray array;
        array.reserve(static_cast<qsizetype>(elements.size()));
        for (const simdjson::dom::element child : elements) {
            array.append(toValue(child));
        }
        return array;
    }
    case Type::OBJECT: {
        const simdjson::dom::object members = element.get_object().value_unsafe();
        std::vector<std::string_view> keys;
        keys.reserve(members.size());
        for (const simdjson::dom::key_value_pair member : members) {
            keys.push_back(member.key);
        }
        // One rule for every reader: a repeated key makes the text unreadable, rather than one
        // occurrence silently winning.
        if (hasRepeatedKey(keys)) {
            throw malformed(QStringLiteral("an object names a key twice"));
        }
        JsonObject object;
        for (const simdjson::dom::key_value_pair member : members) {
            object.appendUnique(fromUtf8(member.key), toValue(member.value));
        }
        return object;
    }
    case Type::INT64:
        return JsonValue(static_cast<long long>(element.get_int64().value_unsafe()));
    case Type::UINT64:
        return JsonValue(static_cast<unsigned long long>(element.get_uint64().value_unsafe()));
    case Type::DOUBLE:
        return JsonValue(element.get_double().value_unsafe());
    case Type::STRING:
        return JsonValue(fromUtf8(element.get_string().value_unsafe()));
    case Type::BOOL:
        return JsonValue(element.get_bool().value_unsafe());
    case Type::NULL_VALUE:
        break;
    }
    return JsonValue();
}

// Whether an integer token (optional minus, digits without leading zeros) lies outside 64 bits.
bool beyond64Bits(std::string_view token) {
    const bool negative = token.starts_with('-');
    const std::string_view digits = negative ? token.substr(1) : token;
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0') ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const std::string_view limit = negative ? "9223372036854775808" : "18446744073709551615";
    return digits.size() > limit.size() || (digits.size() == limit.size() && digits > limit);
}

// The reader has no integers wider than 64 bits, yet such text is valid JSON: it is read again with
// those integers in fraction form, which gives the nearest double. Empty when there are none.
QByteArray widenBigIntegers(QByteArrayView text) {
    QByteArray widened;
    bool changed = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            qsizetype end = i + 1;
            while (end < text.size() && text[end] != '"') {
                end += text[end] == '\\' ? 2 : 1;
            }
            end = std::min(end + 1, text.size());
            widened += text.sliced(i, end - i);
            i = end;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            qsizetype end = i + 1;
            while (end < text.size() && (QByteArrayView("0123456789.eE+-").contains(text[end]))) {
                ++end;
            }
            const QByteArrayView token = text.sliced(i, end - i);
            widened += token;
            if (beyond64Bits(std::string_view(token.data(), static_cast<size_t>(token.size())))) {
                widened += ".0";
                changed = true;
            }
            i = end;
        } else {
            widened += c;
            ++i;
        }
    }
    return changed ? widened : QByteArray();
}

// Documents up to this size reuse the thread's parser; larger ones get their own, so a thread never
// keeps the buffers of one huge document.
constexpr qsizetype reusableParserLimit = 1 << 20;

JsonValue parseWith(simdjson::dom::parser& parser, QByteArrayView utf8) {
    simdjson::dom::element root;
    const simdjson::error_code error =
        parser.parse(reinterpret_cast<const uint8_t*>(utf8.data()), static_cast<size_t>(utf8.size()), true)
            .get(root);
    if (error == simdjson::NUMBER_ERROR) {
        const QByteArray widened = widenBigIntegers(utf8);
        if (!widened.isEmpty()) {
            return parseWith(parser, widened);
        }
    }
    if (error) {
        throw malformed(error);
    }
    return toValue(root);
}

} // namespace

QByteArray CanonicalJson::write(const JsonValue& value) {
    QByteArray out;
    writeValue(out, value, QString());
    return out;
}

QString CanonicalJson::writeText(const JsonValue& value) {
    return QString::fromUtf8(write(value));
}

JsonValue CanonicalJson::parse(QByteArrayView utf8) {
    if (utf8.size() > reusableParserLimit) {
        simdjson::dom::parser parser;
        return parseWith(parser, utf8);
    }
    thread_local simdjson::dom::parser parser;
    return parseWith(parser, utf8);
}

JsonValue CanonicalJson::parse(const QString& text) {
    return parse(QByteArrayView(text.toUtf8()));
}

JsonObject CanonicalJson::parseObject(QByteArrayView utf8) {
    JsonValue value = parse(utf8);
    if (!value.isObject()) {
        throw JsonError::wrongType(QString(), QStringLiteral("an object"));
    }
    return std::move(value).toObject();
}

JsonObject CanonicalJson::parseObject(const QString& text) {
    return parseObject(QByteArrayView(text.toUtf8()));
}

} // namespace vorlenk
