#pragma once

#include "Platform/Json/JsonValue.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <optional>

namespace vorlenk {

// Timestamps as the server writes and reads them: one written form (UTC, milliseconds, "Z") and the
// three read forms that InstantText::fromJsonText accepts.
struct RFC3339 {
    // "2024-05-01T10:20:30.123Z".
    static QString string(const QDateTime& instant);
    // With or without a fraction, "Z" or a numeric offset, or "yyyy-MM-dd HH:mm:ss" as UTC; else none.
    static std::optional<QDateTime> date(QStringView text);

    // A JSON string in a read form; anything else fails the whole value being decoded, a string that
    // is no timestamp with "Unrecognised timestamp " and the text.
    static QDateTime decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
