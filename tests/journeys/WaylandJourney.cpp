#include "journeys/Desktop.h"
#include "journeys/MenuWalk.h"
#include "journeys/ScreenReader.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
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

// weston started with `backend` in a home of its own, on the journeys' X server when the backend draws
// there, and what its clients need to reach it.
struct WaylandDesktop {
    QTemporaryDir home;
    QString runtime;
    QString socket = QStringLiteral("vorlenk-journey");
    QProcess compositor;

    WaylandDesktop() = default;
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;
    ~WaylandDesktop() { stop(compositor); }

    // The compositor listens once this holds; a failure of the calling test otherwise.
    void start(const QString& weston, const QString& backend) {
        ASSERT_TRUE(home.isValid());
        runtime = home.filePath(QStringLiteral("run"));
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment compositorEnvironment = QProcessEnvironment::systemEnvironment();
        compositorEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        compositor.setProcessEnvironment(compositorEnvironment);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        compositor.start(weston, {QStringLiteral("--backend=") + backend,
                                  QStringLiteral("--socket=") + socket, QStringLiteral("--width=1100"),
                                  QStringLiteral("--height=760"), QStringLiteral("--idle-time=0")});
        ASSERT_TRUE(compositor.waitForStarted(30000));
        const QString socketPath = QDir(runtime).filePath(socket);
        while (!QFile::exists(socketPath) && compositor.state() == QProcess::Running)
            compositor.waitForFinished(50);
        ASSERT_TRUE(QFile::exists(socketPath)) << compositor.readAll().toStdString();
    }

    // Where a session bus of this home listens, as the screen reader starts one.
    QString busAddress() const {
        return QStringLiteral("unix:path=") + QDir(runtime).filePath(QStringLiteral("bus"));
    }

    // The program's environment on this compositor, with no X server to fall back on, and the session
    // bus at `address`.
    QProcessEnvironment environment(const QString& address) const {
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
        // Qt's Wayland platform keeps memory past exit in the Wayland client library and in a plugin it
        // has unloaded by then, whose frames no suppression can name: the program's leaks are checked on
        // X11.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                               QStringLiteral(":detect_leaks=0"));
        return environment;
    }
};

// weston, where it and a session bus are installed; empty otherwise.
QString findWeston() {
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    return daemon.isEmpty() ? QString() : weston;
}

// Runs the program as a Wayland client of weston started with `backend`, with no X server to fall back
// on, and opens the quick-entry panel, whose text field takes the keyboard, through `vorlenk quick-entry`
// (what such a desktop binds its shortcut to); the program must end cleanly. `picture` names the shot.
void runOnWayland(const QString& backend, bool seat, const QString& picture) {
    const QString weston = findWeston();
    if (weston.isEmpty())
        GTEST_SKIP() << "weston and dbus-daemon are needed for a Wayland desktop (apt install weston dbus)";
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    WaylandDesktop desktop;
    ASSERT_NO_FATAL_FAILURE(desktop.start(weston, backend));

    QProcess bus;
    bus.start(daemon,
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    ASSERT_TRUE(bus.waitForStarted(30000));
    while (!bus.canReadLine() && bus.state() == QProcess::Running)
        bus.waitForReadyRead(100);
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    ASSERT_FALSE(address.isEmpty());

    const QProcessEnvironment environment = desktop.environment(address);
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

// The program's side of the protocol written to `trace`, whole.
QString readTrace(const QString& trace) {
    QFile file(trace);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The surface of the program's main window, by its side of the protocol: the surface of the first
// xdg_surface made a toplevel.
QString toplevelSurface(const QString& protocol) {
    static const QRegularExpression toplevel(QStringLiteral(R"( -> (xdg_surface@\d+)\.get_toplevel\()"));
    const QRegularExpressionMatch made = toplevel.match(protocol);
    if (!made.hasMatch())
        return {};
    const QRegularExpression surface(QStringLiteral(R"(get_xdg_surface\(new id %1, (wl_surface@\d+)\))")
                                         .arg(QRegularExpression::escape(made.captured(1))));
    return surface.match(protocol).captured(1);
}

// The surface the pointer is on, by the last pointer event that entered or left one; empty when it is on
// none of the program's.
QString pointerSurface(const QString& protocol) {
    static const QRegularExpression crossing(
        QStringLiteral(R"(wl_pointer@\d+\.(enter|leave)\(\d+, (wl_surface@\d+))"));
    QString on;
    for (QRegularExpressionMatchIterator it = crossing.globalMatch(protocol); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        on = match.captured(1) == QStringLiteral("enter") ? match.captured(2) : QString();
    }
    return on;
}

// How far down its surface the program last heard the pointer; -1 when it heard it nowhere.
double pointerDepth(const QString& protocol) {
    static const QRegularExpression at(QStringLiteral(
        R"(wl_pointer@\d+\.(?:enter\(\d+, wl_surface@\d+|motion\(\d+), [-\d.]+, ([-\d.]+)\))"));
    double depth = -1;
    for (QRegularExpressionMatchIterator it = at.globalMatch(protocol); it.hasNext();)
        depth = it.next().captured(1).toDouble();
    return depth;
}

// A point of `screen` on the program's main window and off the menu open over it: Wayland tells no
// program where its windows stand, and the compositor places a window where it likes, so the pointer
// is moved over the screen, from its right, until the program hears it on its main window below the
// title bar it draws and the menu bar.
QPoint offTheMenu(const QString& trace, const QRect& screen) {
    static const QRegularExpression pointerEvent(QStringLiteral(R"(\] wl_pointer@\d+\.)"));
    for (int row : {2, 3, 1}) {
        for (int column = 9; column >= 1; --column) {
            const QPoint at(screen.left() + screen.width() * column / 10,
                            screen.top() + screen.height() * row / 4);
            const qsizetype heard = readTrace(trace).count(pointerEvent);
            Desktop::point(at);
            const QDeadlineTimer deadline(5000);
            QString protocol = readTrace(trace);
            while (protocol.count(pointerEvent) == heard && !deadline.hasExpired()) {
                QThread::msleep(50);
                protocol = readTrace(trace);
            }
            const QString main = toplevelSurface(protocol);
            if (!main.isEmpty() && pointerSurface(protocol) == main && pointerDepth(protocol) >= 80)
                return at;
        }
    }
    return {};
}

// How many popup windows the program has open, by its side of the protocol written to `trace`: each
// opened as an xdg_popup and closed when that is destroyed.
int openPopups(const QString& trace) {
    QFile file(trace);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression destroyed(QStringLiteral(R"( -> xdg_popup@\d+\.destroy\(\))"));
    int open = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        if (line.contains(QStringLiteral(".get_popup(")))
            ++open;
        else if (destroyed.match(line).hasMatch())
            --open;
    }
    return open;
}

// Waits until `trace` holds a line with `text`, or the program has `popups` popups open (when `text` is
// empty); false when that never came.
bool waitForTrace(const QString& trace, const QString& text, int popups = 0) {
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        if (text.isEmpty() ? openPopups(trace) == popups : [&] {
                QFile file(trace);
                return file.open(QIODevice::ReadOnly) && QString::fromUtf8(file.readAll()).contains(text);
            }())
            return true;
        QThread::msleep(100);
    }
    return false;
}

// The menu bar on Wayland as on X11, under weston, which keeps the keyboard with the window a popup opens
// from: every menu of the bar opens from the keyboard (F10, then Right along the bar) as a popup of its
// own, its arrows walk it to its last enabled entry and Escape closes it; Return chooses the highlighted
// entry and closes the menu; a click on the window outside an open menu closes it.
TEST(WaylandJourney, EveryMenuOfTheBarWalksByKeysAndClosesByEscapeAChoiceOrAClickElsewhere) {
    const QString weston = findWeston();
    if (weston.isEmpty())
        GTEST_SKIP() << "weston and dbus-daemon are needed for a Wayland desktop (apt install weston dbus)";
    WaylandDesktop desktop;
    ASSERT_NO_FATAL_FAILURE(desktop.start(weston, QStringLiteral("x11-backend.so")));
    const ScreenReader reader(desktop.busAddress());
    if (!reader.error().isEmpty())
        GTEST_SKIP() << reader.error().toStdString();

    QProcess app;
    QProcessEnvironment traced = desktop.environment(desktop.busAddress());
    // The client's side of the protocol, which popups it opens and closes and what it names its window;
    // in a file, so that the program never waits on a pipe while the reader walks its windows.
    traced.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    const QString trace = desktop.home.filePath(QStringLiteral("protocol.log"));
    app.setProcessEnvironment(traced);
    app.setStandardErrorFile(trace);
    app.start(QStringLiteral(VORLENK_EXECUTABLE), {});
    ASSERT_TRUE(app.waitForStarted(30000));

    // The compositor's window on the journeys' X server takes the keys, and gives them to the program's.
    const QString output = Desktop::windowOf(QStringLiteral("weston"));
    ASSERT_FALSE(output.isEmpty());
    Desktop::focus(output);
    const QStringList titles = reader.menuBar();
    ASSERT_GE(titles.size(), 5) << titles.join(u'|').toStdString();
    ASSERT_TRUE(Desktop::waitAtRest(Desktop::geometry(output), app.processId()));

    for (int index = 0; index < titles.size(); ++index) {
        SCOPED_TRACE(titles[index].toStdString());
        // weston takes a popup's grab only from the latest key event: the keys that open a menu are
        // held as a hand holds them.
        Desktop::press(QStringLiteral("F10"));
        for (int step = 1; step <= index; ++step) {
            ASSERT_FALSE(reader.menu(titles[step - 1]).isEmpty()) << titles[step - 1].toStdString();
            Desktop::press(QStringLiteral("Right"));
        }
        // Wayland tells no program where its windows stand on the screen.
        ASSERT_NO_FATAL_FAILURE(walkToTheLastEntry(reader, titles[index], QRect()));
        if (index == 2)
            Desktop::picture(QStringLiteral("wayland-menu-bar"));
        Desktop::key(QStringLiteral("Escape"));
        ASSERT_TRUE(waitForTrace(trace, {})) << "Escape left a menu open: " << openPopups(trace);
    }

    // Return takes the highlighted entry: the View menu's second, which shows the Tags view.
    const qsizetype view = titles.indexOf(QStringLiteral("View"));
    ASSERT_GT(view, 0) << titles.join(u'|').toStdString();
    Desktop::press(QStringLiteral("F10"));
    for (qsizetype step = 1; step <= view; ++step) {
        ASSERT_FALSE(reader.menu(titles[step - 1]).isEmpty()) << titles[step - 1].toStdString();
        Desktop::press(QStringLiteral("Right"));
    }
    const ShownMenu shown = shownMenu(reader, QStringLiteral("View"));
    ASSERT_GE(shown.enabled.size(), 2) << shown.said.toStdString();
    Desktop::key(QStringLiteral("Down"));
    ASSERT_TRUE(isHighlighted(reader, shown.enabled[1])) << shown.said.toStdString();
    Desktop::key(QStringLiteral("Return"));
    EXPECT_TRUE(waitForTrace(trace, {})) << "Return left a menu open: " << openPopups(trace);
    EXPECT_TRUE(waitForTrace(trace, QStringLiteral("set_title(\"Tags")));

    // A click on the window beside the open menu, where the program hears the pointer on its window: a
    // place of the screen chosen blind lay on the menu itself when the compositor put the window far to
    // the right, and the click on its entry ended the program before it was asked to.
    Desktop::press(QStringLiteral("F10"));
    ASSERT_FALSE(reader.menu(titles.first()).isEmpty());
    ASSERT_TRUE(waitForTrace(trace, {}, 1));
    const QPoint beside = offTheMenu(trace, Desktop::geometry(output));
    ASSERT_FALSE(beside.isNull()) << "the pointer never came onto the window off the menu";
    Desktop::click(beside);
    EXPECT_TRUE(waitForTrace(trace, {})) << "a click elsewhere left a menu open: " << openPopups(trace);

    stop(app);
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
}

} // namespace
} // namespace vorlenk::journey
