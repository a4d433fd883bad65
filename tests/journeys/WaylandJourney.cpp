#include "journeys/Desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorlenk::journey {
namespace {

// Reads what a process writes until `done` holds or the process ends.
bool readUntil(QProcess& process, QByteArray& seen, const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return done();
        process.waitForReadyRead(100);
        seen += process.readAllStandardError();
    }
    return true;
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(30000))
        process.kill();
    process.waitForFinished(5000);
}

// Runs the program as a Wayland client of weston started with `backend`, with no X server to fall back
// on, and opens the quick-entry panel, whose text field takes the keyboard, through `vorlenk quick-entry`
// (what such a desktop binds its shortcut to); the program must end cleanly. `picture` names the shot.
void runOnWayland(const QString& backend, bool seat, const QString& picture) {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (weston.isEmpty() || daemon.isEmpty())
        GTEST_SKIP() << "weston and dbus-daemon are needed for a Wayland desktop (apt install weston dbus)";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString runtime = home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString socket = QStringLiteral("vorlenk-journey");

    QProcess compositor;
    QProcessEnvironment compositorEnvironment = QProcessEnvironment::systemEnvironment();
    compositorEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    compositor.setProcessEnvironment(compositorEnvironment);
    compositor.setProcessChannelMode(QProcess::MergedChannels);
    compositor.start(weston, {QStringLiteral("--backend=") + backend, QStringLiteral("--socket=") + socket,
                              QStringLiteral("--width=1100"), QStringLiteral("--height=760"),
                              QStringLiteral("--idle-time=0")});
    ASSERT_TRUE(compositor.waitForStarted(30000));
    const QString socketPath = QDir(runtime).filePath(socket);
    while (!QFile::exists(socketPath) && compositor.state() == QProcess::Running)
        compositor.waitForFinished(50);
    ASSERT_TRUE(QFile::exists(socketPath)) << compositor.readAll().toStdString();

    QProcess bus;
    bus.start(daemon,
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForStarted(30000));
    while (!bus.canReadLine() && bus.state() == QProcess::Running)
        bus.waitForReadyRead(100);
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "VORLENK_ENV"})
        environment.remove(QString::fromLatin1(name));
    // Qt's Wayland platform keeps memory past exit in the Wayland client library and in a plugin it has
    // unloaded by then, whose frames no suppression can name: the program's leaks are checked on X11.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    QProcessEnvironment traced = environment;
    // The client's side of the protocol, on standard error: which windows it makes and names.
    traced.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));

    QProcess app;
    app.setProcessEnvironment(traced);
    app.start(QStringLiteral(VORLENK_EXECUTABLE), {});
    ASSERT_TRUE(app.waitForStarted(30000));
    QByteArray protocol;
    EXPECT_TRUE(readUntil(
        app, protocol,
        [&] { return protocol.contains("xdg_toplevel@") && protocol.contains(".set_title(\""); }, 120000))
        << protocol.right(2000).toStdString();
    EXPECT_FALSE(protocol.contains("set_title(\"Quick Entry\")"));

    QProcess command;
    command.setProcessEnvironment(environment);
    command.start(QStringLiteral(VORLENK_EXECUTABLE), {QStringLiteral("quick-entry")});
    ASSERT_TRUE(command.waitForFinished(120000));
    EXPECT_EQ(command.exitCode(), 0) << command.readAllStandardError().toStdString();
    EXPECT_TRUE(readUntil(
        app, protocol, [&] { return protocol.contains("set_title(\"Quick Entry\")"); }, 60000))
        << protocol.right(2000).toStdString();
    // A compositor of its own draws nowhere the journeys can see.
    if (seat) {
        Desktop::waitAtRest(QRect(0, 0, 1100, 760));
        Desktop::picture(picture);
    }

    stop(app);
    protocol += app.readAllStandardError();
    // What the program said at its end, without the protocol's trace.
    QByteArrayList said;
    for (const QByteArray& line : protocol.split('\n'))
        if (!line.startsWith('[') && !line.contains(" -> "))
            said << line;
    EXPECT_EQ(app.exitCode(), 0)
        << said.mid(std::max<qsizetype>(0, said.size() - 30)).join('\n').toStdString();
    stop(bus);
    stop(compositor);
}

// weston nested in the journeys' X server gives its clients a seat with a keyboard.
TEST(WaylandJourney, TheWindowIsAWaylandClientAndTheQuickEntryCommandOpensThePanel) {
    runOnWayland(QStringLiteral("x11-backend.so"), true, QStringLiteral("wayland-quick-entry"));
}

// A headless compositor (kiosks, remote sessions, tests) has no seat at all: Qt's own Wayland input method
// would crash at the first text field, so the program takes the keys through the compose module there.
TEST(WaylandJourney, ACompositorWithoutASeatRunsTheWindowAndItsTextFields) {
    runOnWayland(QStringLiteral("headless-backend.so"), false, QString());
}

} // namespace
} // namespace vorlenk::journey
