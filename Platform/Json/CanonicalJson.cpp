#include "Platform/Json/CanonicalJson.h"

#include "Platform/Json/JsonError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QVariant>
#include <algorithm>
#include <cmath>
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

void writeNumber(QByteArray& out, const QJsonValue& value, const QString& path) {
    if (CanonicalJson::holdsInteger(value)) {
        out += QByteArray::number(value.toInteger());
        return;
    }
    const double number = value.toDouble();
    if (!std::isfinite(number)) {
        throw JsonError(JsonError::Kind::nonFiniteNumber, path, QStringLiteral("number is not finite"));
    }
    if (std::trunc(number) == number && std::fabs(number) < 1e15) {
        out += QByteArray::number(static_cast<qint64>(number)); // also turns -0 into 0
        return;
    }
    out += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
}

void writeValue(QByteArray& out, const QJsonValue& value, const QString& path) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double:
        writeNumber(out, value, path);
        break;
    case QJsonValue::String:
        writeString(out, value.toString());
        break;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        out += '[';
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            writeValue(out, array.at(i), jsonPath(path, i));
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        std::vector<std::pair<QByteArray, QString>> keys;
        keys.reserve(object.size());
        for (auto it = object.begin(); it != object.end(); ++it) {
            keys.emplace_back(it.key().toUtf8(), it.key());
        }
        std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        out += '{';
        bool first = true;
        for (const auto& [utf8, key] : keys) {
            if (!first) {
                out += ',';
            }
            first = false;
            writeString(out, key);
            out += ':';
            writeValue(out, object.value(key), jsonPath(path, key));
        }
        out += '}';
        break;
    }
    }
}

} // namespace

QByteArray CanonicalJson::write(const QJsonValue& value) {
    QByteArray out;
    writeValue(out, value, QString());
    return out;
}

QString CanonicalJson::writeText(const QJsonValue& value) {
    return QString::fromUtf8(write(value));
}

QJsonValue CanonicalJson::parse(QByteArrayView utf8) {
    // QJsonDocument reads only arrays and objects at the top, so the text is read as the one
    // element of an array; exactly one element must come out ("1,2" would give two).
    QByteArray wrapped;
    wrapped.reserve(utf8.size() + 2);
    wrapped += '[';
    wrapped += utf8;
    wrapped += ']';
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
        const QString reason = error.error != QJsonParseError::NoError ? error.errorString()
                                                                       : QStringLiteral("not one JSON value");
        throw JsonError(JsonError::Kind::malformed, QString(),
                        QStringLiteral("invalid JSON: %1").arg(reason));
    }
    return document.array().at(0);
}

QJsonValue CanonicalJson::parse(const QString& text) {
    return parse(QByteArrayView(text.toUtf8()));
}

QJsonObject CanonicalJson::parseObject(QByteArrayView utf8) {
    const QJsonValue value = parse(utf8);
    if (!value.isObject()) {
        throw JsonError::wrongType(QString(), QStringLiteral("an object"));
    }
    return value.toObject();
}

QJsonObject CanonicalJson::parseObject(const QString& text) {
    return parseObject(QByteArrayView(text.toUtf8()));
}

bool CanonicalJson::holdsInteger(const QJsonValue& value) {
    return value.isDouble() && value.toVariant().typeId() == QMetaType::LongLong;
}

} // namespace vorlenk
