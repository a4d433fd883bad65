#pragma once

#include <QDBusConnection>

namespace vorlenk {

// Whether the desktop shows our notifications, as the Notifications pane reports it. Linux desktops ask
// no permission: a notification service on the session bus (running, or started on demand) counts as
// allowed; without one, or when the program shows no notifications at all, the answer is unknown.
struct NotificationPermission {
    static int read(bool showsNotifications, const QDBusConnection& bus = QDBusConnection::sessionBus());
};

} // namespace vorlenk
