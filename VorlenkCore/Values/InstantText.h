#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// The stored text forms of instants, in one place for JSON and database rows. Instants are written in
// UTC to the millisecond; what is read comes back in UTC.
struct InstantText {
    // Row form: "yyyy-MM-dd HH:mm:ss.SSS" in UTC.
    static QString toRowText(const QDateTime& instant);
    // Reads the row form; also a "T" instead of the blank, no fraction, no seconds or a bare day
    // (midnight UTC), as older rows and hand-written values have them.
    static std::optional<QDateTime> fromRowText(QStringView text);

    // JSON form: RFC 3339 in UTC with milliseconds, "yyyy-MM-ddTHH:mm:ss.SSSZ".
    static QString toJsonText(const QDateTime& instant);
    // RFC 3339 with or without a fraction, "Z" or a numeric offset, or "yyyy-MM-dd HH:mm:ss" (no fraction,
    // no zone) read as UTC; nothing else.
    static std::optional<QDateTime> fromJsonText(QStringView text);
    // As fromJsonText, and failing that a text beginning with a "yyyy-MM-dd" day, read as midnight UTC.
    static std::optional<QDateTime> fromJsonTextOrDay(QStringView text);
};

// One JSON string in the RFC 3339 form; other text fails as invalid ("Invalid instant '…'").
template <> struct JsonCodec<QDateTime> {
    static JsonValue encode(const QDateTime& instant) { return InstantText::toJsonText(instant); }
    static QDateTime decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
