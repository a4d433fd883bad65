#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

namespace vorlenk::test {
namespace {

// Two buses of a test alive at once (a program kept running on one while commands start programs on
// others) each answer on their own connections, though those go by the same name: asked on one bus, who
// holds a name there is never the answer of the other.
TEST(PrivateSessionBus, TwoBusesAliveAtOnceNeverShareAConnection) {
    PrivateSessionBus running;
    PrivateSessionBus cold;
    if (!running.isAvailable() || !cold.isAvailable())
        GTEST_SKIP() << "no dbus-daemon";
    const QDBusConnection first = running.connect(QStringLiteral("watcher"));
    const QDBusConnection second = cold.connect(QStringLiteral("watcher"));
    ASSERT_TRUE(first.isConnected());
    ASSERT_TRUE(second.isConnected());
    const QString name = QStringLiteral("app.vorlenk.BusTest");
    ASSERT_TRUE(first.interface()->registerService(name).isValid());
    EXPECT_TRUE(first.interface()->isServiceRegistered(name).value());
    EXPECT_FALSE(second.interface()->isServiceRegistered(name).value());
}

} // namespace
} // namespace vorlenk::test
