#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace vorlenk {

// The moments of the files shared with the widget process: internet date-time in UTC to the whole
// second with "Z". Reading refuses a fraction of a second, so both sides agree on whole seconds.
struct WidgetMoment {
    static QString text(const QDateTime& instant);
    // "Z" or a numeric offset, no fraction; anything else gives none.
    static std::optional<QDateTime> fromText(const QString& text);
    // The instant cut to its whole second.
    static QDateTime truncated(const QDateTime& instant);

    static JsonValue encode(const QDateTime& instant) { return text(instant); }
    // Throws JsonError.
    static QDateTime decode(const JsonValue& json, const QString& path);
    static QDateTime required(const JsonObject& object, const QString& key, const QString& path);
};

} // namespace vorlenk
