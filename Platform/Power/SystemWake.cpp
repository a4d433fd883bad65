#include "Platform/Power/SystemWake.h"

#include <QDBusError>

namespace vorlenk {

SystemWake::SystemWake(QDBusConnection bus, QObject* parent) : QObject(parent) {
    if (!bus.isConnected()) {
        unavailableReason_ = QStringLiteral("no system bus: %1").arg(bus.lastError().message());
        return;
    }
    // Naming the service makes the bus connection deliver only what its owner sends.
    if (!bus.connect(QString::fromLatin1(service), QString::fromLatin1(path), QString::fromLatin1(interface),
                     QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool))))
        unavailableReason_ = QStringLiteral("the login manager's sleep signal cannot be followed: %1")
                                 .arg(bus.lastError().message());
}

void SystemWake::onPrepareForSleep(bool sleeping) {
    if (!sleeping)
        emit woke();
}

} // namespace vorlenk

#include "moc_SystemWake.cpp"
