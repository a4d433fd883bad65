#include "Platform/Power/SystemWake.h"

#include "support/EventLoop.h"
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
    void arrived() { ++seen; }
};

QDBusMessage sleepSignal(bool sleeping) {
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(SystemWake::path),
                                                     QString::fromLatin1(SystemWake::interface),
                                                     QStringLiteral("PrepareForSleep"));
    signal << sleeping;
    return signal;
}

// A bus of the test's own stands for the system bus; one connection owns the login manager's name.
TEST(SystemWake, OnlyTheLoginManagersResumeSignalCountsAsAWake) {
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isAvailable());
    const QDBusConnection logind = bus.connect(QStringLiteral("logind"));
    ASSERT_TRUE(logind.interface()->registerService(QString::fromLatin1(SystemWake::service)).isValid());
    const QDBusConnection stranger = bus.connect(QStringLiteral("stranger"));
    QDBusConnection program = bus.connect(QStringLiteral("program"));

    SystemWake wake(program);
    EXPECT_TRUE(wake.isAvailable()) << wake.unavailableReason().toStdString();
    int woke = 0;
    QObject::connect(&wake, &SystemWake::woke, [&] { ++woke; });
    Marker marker;
    ASSERT_TRUE(program.connect(QString(), QStringLiteral("/test"), QStringLiteral("test.Marker"),
                                QStringLiteral("Done"), &marker, SLOT(arrived())));

    // Anyone may send a signal of that name; the bus tells the program who sent it.
    ASSERT_TRUE(stranger.send(sleepSignal(false)));
    ASSERT_TRUE(stranger.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")).isValid());
    ASSERT_TRUE(logind.send(sleepSignal(true)));
    ASSERT_TRUE(logind.send(sleepSignal(false)));
    ASSERT_TRUE(logind.send(QDBusMessage::createSignal(QStringLiteral("/test"), QStringLiteral("test.Marker"),
                                                       QStringLiteral("Done"))));
    ASSERT_TRUE(waitUntil([&] { return marker.seen == 1; }));
    EXPECT_EQ(woke, 1);
}

TEST(SystemWake, WithoutASystemBusNothingIsSignalledAndTheReasonIsKept) {
    const SystemWake wake(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                        QStringLiteral("nowhere")));
    EXPECT_FALSE(wake.isAvailable());
    EXPECT_TRUE(wake.unavailableReason().startsWith(QStringLiteral("no system bus")))
        << wake.unavailableReason().toStdString();
    QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
}

} // namespace
} // namespace vorlenk::test

#include "SystemWakeTest.moc"
