/*
 * Checks that low-memory warnings are taken only from the connection that owns the portal's
 * service name, and that a missing bus is reported instead of signalled. Three connections share a
 * private bus: the portal, a stranger sending the same kind of signal, and the program that
 * listens. A marker signal closes the sequence, so the test can tell that a warning was ignored
 * and not merely late.
 */
#include "Platform/Desktop/DesktopMemoryMonitor.h"

#include "support/EventLoop.h"
#include "support/LowMemoryWarning.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Counts a marker signal, sent last: once it arrived, everything sent before it on the bus has too.
class Marker : public QObject {
    Q_OBJECT

public:
    int seen = 0;

public slots:
    // A real slot, because QDBusConnection::connect() takes its receiver by SLOT() name and cannot
    // call a lambda.
    void arrived() { ++seen; }
};

TEST(DesktopMemoryMonitor, OnlyThePortalsWarningsArriveWithTheirLevel) {
    PrivateSessionBus bus;
    if (!bus.isAvailable())
        GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    const QDBusConnection portal = bus.connect(QStringLiteral("portal"));
    ASSERT_TRUE(
        portal.interface()->registerService(QString::fromLatin1(DesktopMemoryMonitor::service)).isValid());
    const QDBusConnection stranger = bus.connect(QStringLiteral("stranger"));
    QDBusConnection program = bus.connect(QStringLiteral("program"));

    DesktopMemoryMonitor monitor(program);
    EXPECT_TRUE(monitor.isAvailable()) << monitor.unavailableReason().toStdString();
    std::vector<int> levels;
    QObject::connect(&monitor, &DesktopMemoryMonitor::lowMemory, [&](int level) { levels.push_back(level); });
    Marker marker;
    ASSERT_TRUE(program.connect(QString(), QStringLiteral("/test"), QStringLiteral("test.Marker"),
                                QStringLiteral("Done"), &marker, SLOT(arrived())));

    ASSERT_TRUE(stranger.send(lowMemoryWarning(255)));
    // A blocking call on the stranger's connection: its reply shows that the bus has already
    // handled the signal sent before it, so that warning precedes the portal's.
    ASSERT_TRUE(stranger.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")).isValid());
    ASSERT_TRUE(portal.send(lowMemoryWarning(50)));
    ASSERT_TRUE(portal.send(lowMemoryWarning(255)));
    ASSERT_TRUE(portal.send(QDBusMessage::createSignal(QStringLiteral("/test"), QStringLiteral("test.Marker"),
                                                       QStringLiteral("Done"))));
    ASSERT_TRUE(waitUntil([&] { return marker.seen == 1; }));
    // Had the stranger been heard, the list would be 255, 50, 255.
    EXPECT_EQ(levels, (std::vector<int>{50, 255}));
}

TEST(DesktopMemoryMonitor, WithoutABusNothingIsSignalledAndTheReasonIsKept) {
    const DesktopMemoryMonitor monitor(QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("nowhere")));
    EXPECT_FALSE(monitor.isAvailable());
    EXPECT_TRUE(monitor.unavailableReason().startsWith(QStringLiteral("no session bus")))
        << monitor.unavailableReason().toStdString();
    // Qt keeps connections by name, so this one is dropped from its list once the test is done.
    QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
}

} // namespace
} // namespace vorlenk::test

#include "DesktopMemoryMonitorTest.moc"
