#pragma once

#include "Platform/Json/JsonValue.h"

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <initializer_list>

namespace vorlenk {

// The time form of the watch workspace file: a JSON number of seconds since 2001-01-01 00:00:00 UTC,
// with the fraction where there is one. The records themselves write RFC 3339 text; the file converts
// their instant keys on the way out and back.
struct WatchInstant {
    static JsonValue encode(const QDateTime& instant);
    // A number; anything else fails with JsonError::wrongType at `path`.
    static QDateTime decode(const JsonValue& json, const QString& path);

    // The record's text instants under `keys` as numbers; absent keys stay absent.
    static JsonObject toNumbers(JsonObject object, std::initializer_list<QLatin1String> keys);
    // The numbers under `keys` back as the records' text; a key present with anything but a number (or
    // null) fails.
    static JsonObject toText(JsonObject object, std::initializer_list<QLatin1String> keys,
                             const QString& path);
};

} // namespace vorlenk
