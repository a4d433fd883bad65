#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QtGlobal>

namespace vorlenk {

// The user's due-alert preferences: whether they are planned at all, and at which minute of the day.
struct NotificationSettings {
    static constexpr qint64 defaultAlertMinutes = 540;
    static constexpr qint64 lastMinuteOfDay = 1439;

    bool dueAlertsEnabled = true;
    qint64 dueAlertMinutes = defaultAlertMinutes;

    // The minutes clamped into the day, 0 … 1439.
    static NotificationSettings make(bool dueAlertsEnabled, qint64 dueAlertMinutes);
    static qint64 clampMinutes(qint64 minutes);

    bool operator==(const NotificationSettings&) const = default;
};

size_t qHash(const NotificationSettings& settings, size_t seed = 0);

// {"dueAlertsEnabled": …, "dueAlertMinutes": …}; both keys required, the minutes read as stored.
template <> struct JsonCodec<NotificationSettings> {
    static JsonValue encode(const NotificationSettings& settings);
    static NotificationSettings decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
