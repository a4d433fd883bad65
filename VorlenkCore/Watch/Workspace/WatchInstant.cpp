/*
 * Converts instants between QDateTime and seconds counted from 2001, and rewrites chosen keys of a
 * record's JSON object between that number and text. toNumbers() and toText() loop over the keys
 * with encode() and decode(), taking the object by value and returning it changed.
 */
#include "VorlenkCore/Watch/Workspace/WatchInstant.h"

#include "Platform/Json/JsonCodec.h"
#include "VorlenkCore/Values/InstantText.h"

#include <cmath>

namespace vorlenk {

namespace {

const qint64 referenceMsecs = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();

} // namespace

JsonValue WatchInstant::encode(const QDateTime& instant) {
    const qint64 msecs = instant.toMSecsSinceEpoch() - referenceMsecs;
    // Whole seconds go out as integers, others as fractions: 2000 ms after the reference gives 2,
    // 1500 ms gives 1.5.
    if (msecs % 1000 == 0) {
        return JsonValue(msecs / 1000);
    }
    return JsonValue(double(msecs) / 1000.0);
}

QDateTime WatchInstant::decode(const JsonValue& json, const QString& path) {
    const double seconds = JsonCodec<double>::decode(json, path);
    // The bound keeps the arithmetic below in range: 1e13 seconds are 1e16 ms, well inside qint64,
    // and NaN or infinity never reaches llround.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e13) {
        throw JsonError::invalidValue(path, QStringLiteral("an instant out of range"));
    }
    return QDateTime::fromMSecsSinceEpoch(referenceMsecs + qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

JsonObject WatchInstant::toNumbers(JsonObject object, std::initializer_list<QLatin1String> keys) {
    for (const QLatin1String key : keys) {
        const JsonValue* value = object.find(key);
        // Text that does not parse as an instant stays as it was, and so do values that are not
        // strings.
        if (value && value->isString()) {
            if (const auto instant = InstantText::fromJsonText(value->toString())) {
                object.insert(key, encode(*instant));
            }
        }
    }
    return object;
}

JsonObject WatchInstant::toText(JsonObject object, std::initializer_list<QLatin1String> keys,
                                const QString& path) {
    for (const QLatin1String key : keys) {
        const JsonValue* value = object.find(key);
        // Null is passed over and stays null.
        if (value && !value->isNull()) {
            object.insert(key, InstantText::toJsonText(decode(*value, jsonPath(path, key))));
        }
    }
    return object;
}

} // namespace vorlenk
