#pragma once

#include "Platform/Json/JsonValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vorlenk {

// The one reader and the one writer of JSON text.
//
// Reading is strict: exactly one JSON value (scalars at the top level included), valid UTF-8, every
// character of every string kept, and an object that names a key twice is refused. Integer text stays an
// integer; an integer beyond 64 bits reads as the nearest double.
//
// Writing is canonical: compact, object keys sorted by their UTF-8 bytes at every level, "/" left
// unescaped, integers in integer form, a double that is whole with magnitude below 1e15 in integer form
// too, and every other double in its shortest exact form showing a fraction or an exponent. NaN and
// infinities are refused (JsonError::Kind::nonFiniteNumber) instead of being written as null, so a
// corrupt number never reaches storage silently.
class CanonicalJson {
public:
    static QByteArray write(const JsonValue& value);
    // Appends the canonical text of `value`, for a writer that puts a large document together itself,
    // giving the keys of its own objects in sorted order. A failure names no path.
    static void append(QByteArray& out, const JsonValue& value);
    static QString writeText(const JsonValue& value);

    // Throws JsonError (malformed).
    static JsonValue parse(QByteArrayView utf8);
    static JsonValue parse(const QString& text);
    // Reads a JSON object; throws JsonError (malformed, or wrongType when the value is no object).
    static JsonObject parseObject(QByteArrayView utf8);
    static JsonObject parseObject(const QString& text);

    // True when a JSON number came from integer text or was built from an integer.
    static bool holdsInteger(const JsonValue& value) { return value.isInteger(); }
};

} // namespace vorlenk
