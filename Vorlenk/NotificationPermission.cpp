#include "Vorlenk/NotificationPermission.h"

#include "Platform/Notifications/DesktopNotifications.h"
#include "VorlenkUI/Settings/NotificationAuthorization.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace vorlenk {

int NotificationPermission::read(bool showsNotifications, const QDBusConnection& bus) {
    if (!showsNotifications || !bus.isConnected() || !bus.interface())
        return NotificationAuthorization::unknown;
    const QString service = QString::fromLatin1(DesktopNotifications::service);
    if (bus.interface()->isServiceRegistered(service).value())
        return NotificationAuthorization::authorized;
    const QDBusReply<QStringList> activatable = bus.interface()->activatableServiceNames();
    if (activatable.isValid() && activatable.value().contains(service))
        return NotificationAuthorization::authorized;
    return NotificationAuthorization::unknown;
}

} // namespace vorlenk
