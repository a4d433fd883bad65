#include "support/FakeNotificationService.h"

#include <QDBusError>

namespace vorlenk::test {

bool FakeNotificationService::registerOn(QDBusConnection bus) {
    bus_ = bus;
    return bus_.registerService(QStringLiteral("org.freedesktop.Notifications")) &&
           bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
}

QStringList FakeNotificationService::GetCapabilities() {
    return capabilities;
}

uint FakeNotificationService::Notify(const QString& appName, uint replacesId, const QString& icon,
                                     const QString& summary, const QString& body, const QStringList& actions,
                                     const QVariantMap& hints, int timeout) {
    if (refuse) {
        sendErrorReply(QDBusError::AccessDenied, QStringLiteral("notifications are off"));
        return 0;
    }
    shown.push_back({appName, replacesId, icon, summary, body, actions, hints, timeout});
    return nextId_++;
}

void FakeNotificationService::click(uint id) {
    emit ActionInvoked(id, QStringLiteral("default"));
}

} // namespace vorlenk::test

#include "moc_FakeNotificationService.cpp"
