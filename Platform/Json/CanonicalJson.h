#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace vorlenk {

// The one writer of stored JSON: compact, object keys sorted by their UTF-8 bytes at every level,
// "/" left unescaped, integers (and whole numbers below 1e15) in integer form and other numbers in
// their shortest exact form. NaN and infinities are refused (JsonError::Kind::nonFiniteNumber) instead of
// being written as null, so a corrupt number never reaches storage silently.
class CanonicalJson {
public:
    static QByteArray write(const QJsonValue& value);
    static QString writeText(const QJsonValue& value);

    // Reads any JSON value, scalars at the top level included; throws JsonError (malformed).
    static QJsonValue parse(QByteArrayView utf8);
    static QJsonValue parse(const QString& text);
    // Reads a JSON object; throws JsonError (malformed, or wrongType when the value is no object).
    static QJsonObject parseObject(QByteArrayView utf8);
    static QJsonObject parseObject(const QString& text);

    // True when a JSON number came from integer text or was built from an integer.
    static bool holdsInteger(const QJsonValue& value);
};

} // namespace vorlenk
