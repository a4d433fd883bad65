#pragma once

#include "Platform/Json/JsonCodec.h"

#include <QDateTime>
#include <QString>

namespace vorlenk {

// A notification waiting in our own schedule for its time: the desktop's notification service shows
// what it is handed at once and keeps no list of future ones, so the program keeps that list itself.
struct ScheduledNotification {
    QString id;
    QDateTime fireAt;
    QString title;
    QString body;
    // The link a click opens.
    QString open;

    bool operator==(const ScheduledNotification&) const = default;
};

// {"body", "fireAt" (seconds since 1970 as a number), "id", "open", "title"}, all required.
template <> struct JsonCodec<ScheduledNotification> {
    static JsonValue encode(const ScheduledNotification& entry);
    static ScheduledNotification decode(const JsonValue& json, const QString& path);
};

} // namespace vorlenk
