#include "Platform/Json/CanonicalJson.h"

#include "Platform/Json/JsonError.h"
#include "Platform/Text/Utf8Text.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <simdjson.h>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vorlenk {

namespace {

// Where a value sits, kept as a chain on the stack and spelled out only when writing fails.
struct Location {
    const Location* parent = nullptr;
    const QString* key = nullptr;
    qsizetype index = 0;

    QString path() const {
        const QString parentPath = parent ? parent->path() : QString();
        if (!parent) {
            return parentPath;
        }
        return key ? jsonPath(parentPath, *key) : jsonPath(parentPath, index);
    }
};

// Writes at `at`, returns the end; at most six bytes.
char* writeEscaped(char* at, char16_t c) {
    const auto two = [&](char second) {
        *at++ = '\\';
        *at++ = second;
        return at;
    };
    switch (c) {
    case u'"':
        return two('"');
    case u'\\':
        return two('\\');
    case u'\b':
        return two('b');
    case u'\f':
        return two('f');
    case u'\n':
        return two('n');
    case u'\r':
        return two('r');
    case u'\t':
        return two('t');
    default:
        static constexpr char hex[] = "0123456789abcdef";
        for (const char b : {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]})
            *at++ = b;
        return at;
    }
}

// UTF-8 straight from the UTF-16 text; a lone surrogate (which no read text holds) becomes U+FFFD.
// Each run of units is written into room made once for its longest form (an escape is six bytes for
// one unit), then cut to what was written: a byte at a time through QByteArray costs more than the rest
// of the writer.
void writeString(QByteArray& out, const QString& text) {
    static constexpr qsizetype run = 4096;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    out += '"';
    qsizetype i = 0;
    while (i < size) {
        const qsizetype stop = std::min(size, i + run);
        const qsizetype begin = out.size();
        // One more unit for a surrogate pair that straddles the end of the run.
        out.resize(begin + 6 * (stop - i + 1));
        char* const start = out.data() + begin;
        char* at = start;
        for (; i < stop; ++i) {
            const char16_t c = units[i];
            if (c < 0x80) {
                if (c < 0x20 || c == u'"' || c == u'\\') {
                    at = writeEscaped(at, c);
                } else {
                    *at++ = static_cast<char>(c);
                }
                continue;
            }
            char32_t point = c;
            if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1])) {
                point = QChar::surrogateToUcs4(c, units[++i]);
            } else if (QChar::isSurrogate(c)) {
                point = 0xFFFD;
            }
            if (point < 0x800) {
                *at++ = static_cast<char>(0xC0 | (point >> 6));
            } else if (point < 0x10000) {
                *at++ = static_cast<char>(0xE0 | (point >> 12));
                *at++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            } else {
                *at++ = static_cast<char>(0xF0 | (point >> 18));
                *at++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
                *at++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            }
            *at++ = static_cast<char>(0x80 | (point & 0x3F));
        }
        out.truncate(begin + (at - start));
    }
    out += '"';
}

// Orders UTF-16 texts as their UTF-8 bytes order: code point order, which differs from code unit order
// only where a surrogate meets a unit from U+E000 up.
bool utf8Less(const QString& a, const QString& b) {
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x != y) {
            const auto rank = [](char16_t unit) {
                return unit >= 0xE000 ? unit - 0x800 : unit >= 0xD800 ? unit + 0x2000 : unit;
            };
            return rank(x) < rank(y);
        }
    }
    return a.size() < b.size();
}

void writeDouble(QByteArray& out, double number, const Location& at) {
    if (!std::isfinite(number)) {
        throw JsonError(JsonError::Kind::nonFiniteNumber, at.path(), QStringLiteral("number is not finite"));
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

void writeValue(QByteArray& out, const JsonValue& value, const Location& at) {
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
        writeDouble(out, value.toDouble(), at);
        break;
    case JsonValue::Type::String:
        writeString(out, value.toString());
        break;
    case JsonValue::Type::Array: {
        out += '[';
        Location element{&at, nullptr, 0};
        for (const JsonValue& item : value.toArray()) {
            if (element.index > 0) {
                out += ',';
            }
            writeValue(out, item, element);
            ++element.index;
        }
        out += ']';
        break;
    }
    case JsonValue::Type::Object: {
        // Each value is written from the member it sits in; nothing is looked up again by key.
        std::vector<const JsonMember*> members;
        members.reserve(static_cast<size_t>(value.toObject().size()));
        for (const JsonMember& member : value.toObject()) {
            members.push_back(&member);
        }
        std::sort(members.begin(), members.end(),
                  [](const JsonMember* a, const JsonMember* b) { return utf8Less(a->key, b->key); });
        out += '{';
        bool first = true;
        for (const JsonMember* member : members) {
            if (!first) {
                out += ',';
            }
            first = false;
            writeString(out, member->key);
            out += ':';
            writeValue(out, member->value, Location{&at, &member->key, 0});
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

// A byte order mark at the start of a JSON string is a character like any other and must survive.
QString fromUtf8(std::string_view text) {
    return utf8Text(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// Builds our value from the parsed document. Keys repeat across the objects of a document (every task has
// an "id"), so each distinct key is decoded once and then shared.
class ValueBuilder {
public:
    JsonValue build(simdjson::dom::element element);

private:
    const QString& key(std::string_view utf8) {
        auto [it, added] = keys_.try_emplace(utf8);
        if (added) {
            it->second = fromUtf8(utf8);
        }
        return it->second;
    }

    std::unordered_map<std::string_view, QString> keys_;
};

JsonValue ValueBuilder::build(simdjson::dom::element element) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
    case Type::ARRAY: {
        const simdjson::dom::array elements = element.get_array().value_unsafe();
        JsonArray array;
        array.reserve(static_cast<qsizetype>(elements.size()));
        for (const simdjson::dom::element child : elements) {
            array.append(build(child));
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
        object.reserve(static_cast<qsizetype>(members.size()));
        for (const simdjson::dom::key_value_pair member : members) {
            object.appendUnique(key(member.key), build(member.value));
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

// Documents up to this size (a snapshot page and more) reuse the thread's parser: fresh parser buffers
// cost more than the parse itself. Larger ones get their own, so a thread never keeps the buffers of a
// huge document.
constexpr qsizetype reusableParserLimit = 16 << 20;

JsonValue parseWith(simdjson::dom::parser& parser, QByteArrayView utf8) {
    // An empty view may carry no pointer at all, which the parser's copy must not be handed.
    static const char nothing = 0;
    const char* bytes = utf8.isEmpty() ? &nothing : utf8.data();
    simdjson::dom::element root;
    const simdjson::error_code error =
        parser.parse(reinterpret_cast<const uint8_t*>(bytes), static_cast<size_t>(utf8.size()), true)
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
    return ValueBuilder().build(root);
}

} // namespace

QByteArray CanonicalJson::write(const JsonValue& value) {
    QByteArray out;
    writeValue(out, value, Location{});
    return out;
}

void CanonicalJson::append(QByteArray& out, const JsonValue& value) {
    writeValue(out, value, Location{});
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
