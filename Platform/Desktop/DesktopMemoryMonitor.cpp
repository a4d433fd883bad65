/*
 * Subscribes to the portal's low-memory signal on the given bus and passes each level on as a Qt
 * signal; a failed setup leaves only a reason, whose emptiness is what isAvailable tests.
 */
#include "Platform/Desktop/DesktopMemoryMonitor.h"

#include <QDBusConnection>
#include <QDBusError>

namespace vorlenk {

DesktopMemoryMonitor::DesktopMemoryMonitor(const QDBusConnection& bus, QObject* parent) : QObject(parent) {
    if (!bus.isConnected()) {
        unavailableReason_ = QStringLiteral("no session bus: %1").arg(bus.lastError().message());
        return;
    }
    // Naming the service makes the bus connection deliver only what its owner sends.
    QDBusConnection connection = bus;
    // The slot is found by its text signature, so uchar, Qt's type for a D-Bus byte, must match
    // the declaration.
    if (!connection.connect(QString::fromLatin1(service), QString::fromLatin1(path),
                            QString::fromLatin1(interface), QStringLiteral("LowMemoryWarning"), this,
                            SLOT(onLowMemoryWarning(uchar))))
        unavailableReason_ = QStringLiteral("the portal's memory warnings cannot be followed: %1")
                                 .arg(connection.lastError().message());
}

void DesktopMemoryMonitor::onLowMemoryWarning(uchar level) {
    emit lowMemory(int(level));
}

} // namespace vorlenk

#include "moc_DesktopMemoryMonitor.cpp"
