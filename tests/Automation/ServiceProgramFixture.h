#pragma once

#include "Vorlenk/Automation/AutomationService.h"
#include "support/EventLoop.h"
#include "support/IsolatedProgramEnvironment.h"
#include "support/PrivateSessionBus.h"
#include "support/TempDir.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>
#include <signal.h>

namespace vorlenk::test {

// The program on a session bus of the test's own, started as the bus starts it (holding its bus name,
// without a window), in a home of the test's own with the shared folder the other processes fill.
class ServiceProgramFixture : public ::testing::Test {
public:
    // Generous, for a sanitized build on a busy machine; a program that blocks never gets there.
    static constexpr int failureTimeoutMs = 120000;

    TempDir dir;
    PrivateSessionBus bus;
    QProcessEnvironment env = IsolatedProgramEnvironment::under(dir.path());
    QProcess program;
    QString product = dir.file(QStringLiteral("data/Vorlenk"));
    QString group = QDir(product).filePath(QStringLiteral("group"));

    void SetUp() override {
        ASSERT_TRUE(bus.isAvailable());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    }

    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    // Started with "--service" and `extra`; returns once it holds its bus name.
    void start(const QStringList& extra = {}) {
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(VORLENK_EXECUTABLE), QStringList{QStringLiteral("--service")} + extra);
        ASSERT_TRUE(program.waitForStarted());
        const QDBusConnection watcher = bus.connect(QStringLiteral("watcher"));
        ASSERT_TRUE(waitUntil(
            [&] {
                return program.state() == QProcess::NotRunning ||
                       watcher.interface()->isServiceRegistered(AutomationService::serviceName()).value();
            },
            failureTimeoutMs))
            << "the program never took its bus name";
        ASSERT_EQ(program.state(), QProcess::Running);
    }

    // Told to end as a session ends it, the program ends at once.
    void quit() {
        ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), SIGTERM), 0);
        EXPECT_TRUE(program.waitForFinished(failureTimeoutMs)) << "the program did not quit";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    }
};

} // namespace vorlenk::test
