/*
 * Builds, hashes and converts the due-alert settings to and from JSON. make() clamps the minutes,
 * while decode() fills the struct directly.
 */
#include "VorlenkCore/Settings/NotificationSettings.h"

#include <QHashFunctions>
#include <algorithm>

namespace vorlenk {

NotificationSettings NotificationSettings::make(bool dueAlertsEnabled, qint64 dueAlertMinutes) {
    return {dueAlertsEnabled, clampMinutes(dueAlertMinutes)};
}

// Minute 1439 is 23:59; 1500 becomes 1439 and -5 becomes 0.
qint64 NotificationSettings::clampMinutes(qint64 minutes) {
    return std::clamp<qint64>(minutes, 0, lastMinuteOfDay);
}

// Covers both fields that equality compares; a new field belongs here too, and in encode and
// decode.
size_t qHash(const NotificationSettings& settings, size_t seed) {
    return qHashMulti(seed, settings.dueAlertsEnabled, settings.dueAlertMinutes);
}

JsonValue JsonCodec<NotificationSettings>::encode(const NotificationSettings& settings) {
    JsonObject object;
    jsonPut(object, QStringLiteral("dueAlertsEnabled"), settings.dueAlertsEnabled);
    jsonPut(object, QStringLiteral("dueAlertMinutes"), settings.dueAlertMinutes);
    return object;
}

NotificationSettings JsonCodec<NotificationSettings>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    // Skips make(), so a stored 1500 stays 1500 here.
    return {jsonRequired<bool>(object, QStringLiteral("dueAlertsEnabled"), path),
            jsonRequired<qint64>(object, QStringLiteral("dueAlertMinutes"), path)};
}

} // namespace vorlenk
