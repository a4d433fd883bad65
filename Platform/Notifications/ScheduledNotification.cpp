#include "Platform/Notifications/ScheduledNotification.h"

#include <cmath>

namespace vorlenk {

JsonValue JsonCodec<ScheduledNotification>::encode(const ScheduledNotification& entry) {
    JsonObject object;
    jsonPut(object, QStringLiteral("id"), entry.id);
    jsonPut(object, QStringLiteral("fireAt"), double(entry.fireAt.toMSecsSinceEpoch()) / 1000.0);
    jsonPut(object, QStringLiteral("title"), entry.title);
    jsonPut(object, QStringLiteral("body"), entry.body);
    jsonPut(object, QStringLiteral("open"), entry.open);
    return object;
}

ScheduledNotification JsonCodec<ScheduledNotification>::decode(const JsonValue& json, const QString& path) {
    const JsonObject object = JsonCodec<JsonObject>::decode(json, path);
    const double seconds = jsonRequired<double>(object, QStringLiteral("fireAt"), path);
    return {jsonRequired<QString>(object, QStringLiteral("id"), path),
            QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), QTimeZone::utc()),
            jsonRequired<QString>(object, QStringLiteral("title"), path),
            jsonRequired<QString>(object, QStringLiteral("body"), path),
            jsonRequired<QString>(object, QStringLiteral("open"), path)};
}

} // namespace vorlenk
