/*
 * Runs a private session bus with its accessibility bus and questions the program through a Python
 * script, as a screen reader would. The constructor brings both buses up in order and leaves a
 * reason in `error_` when a step fails. Each question is then a fresh script process through
 * `walk`, whose printed lines the query methods parse. `listen` instead keeps one script running,
 * and `heard` takes its event lines in order from the queue `unread_`. The program has to start
 * after the reader, since it asks the session bus for the accessibility bus.
 */
#include "journeys/ScreenReader.h"

#include "journeys/Desktop.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>

namespace vorlenk::journey {
namespace {

// The reader's bindings are Debian's (python3-pyatspi), installed for the system's own interpreter.
const QString python = QStringLiteral("/usr/bin/python3");
// The macro has to be a string literal: it is joined to the file name at compile time.
const QString script = QStringLiteral(VORLENK_JOURNEYS_DIR "/accessible_walk.py");
// The program as the accessibility registry lists it: its application name.
const QString application = QStringLiteral("Vorlenk");

} // namespace

// Takes just the address, so `app` has to be constructed first but need not be running.
ScreenReader::ScreenReader(const AppProcess& app) : ScreenReader(app.busAddress()) {}

// A failure does not throw: the object stays usable for asking `error()`, and the destructor copes
// with whatever was started.
ScreenReader::ScreenReader(const QString& busAddress) : address_(busAddress) {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty() || !QFileInfo(python).isExecutable() ||
        !QFile::exists(QStringLiteral("/usr/share/dbus-1/services/org.a11y.Bus.service"))) {
        error_ =
            QStringLiteral("dbus-daemon, at-spi2-core and python3-pyatspi are needed (scripts/setup.sh)");
        return;
    }
    // The path alone, for the file check below: "unix:path=/tmp/a/run/bus" gives "/tmp/a/run/bus".
    // With that path the runtime folder becomes "/tmp/a/run" and HOME "/tmp/a".
    const QString socket = address_.mid(QStringLiteral("unix:path=").size());
    // Errors go straight to the test's own output, so the first line to read from the daemon is
    // its address.
    bus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The programs the bus starts (the AT-SPI bus among them) keep their sockets in the program's runtime
    // folder, not the user's.
    const QString runtime = QFileInfo(socket).absolutePath();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("HOME"), QFileInfo(runtime).absolutePath());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    bus_.setProcessEnvironment(environment);
    bus_.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--address=") + address_, QStringLiteral("--print-address=1")});
    if (!bus_.waitForStarted(30000)) {
        error_ = QStringLiteral("dbus-daemon did not start");
        return;
    }
    // The daemon prints its address once it listens.
    while (!bus_.canReadLine() && bus_.state() == QProcess::Running)
        bus_.waitForReadyRead(100);
    // The wait above also ends when the daemon exits, so the socket's presence tells the two
    // outcomes apart.
    if (!QFile::exists(socket)) {
        error_ = QStringLiteral("the session bus did not listen at ") + socket;
        return;
    }
    bool ok = false;
    // `accessibilityBus_` is still empty during this walk, so the script runs without
    // AT_SPI_BUS_ADDRESS; later walks are given the address it printed. On failure the string
    // holds the script's output and complaint, which go into `error_`.
    accessibilityBus_ = walk({QStringLiteral("enable")}, ok).trimmed();
    if (!ok || accessibilityBus_.isEmpty()) {
        error_ = QStringLiteral("the AT-SPI bus did not start: ") + accessibilityBus_;
        return;
    }
    // The program finds that bus as a desktop's programs do, by asking the session bus (the bus's
    // launcher has also just written it on the display's root window).
}

ScreenReader::~ScreenReader() {
    // The listener goes first, while the bus it is connected to still runs.
    if (listener_.state() != QProcess::NotRunning) {
        listener_.kill();
        listener_.waitForFinished();
    }
    if (bus_.state() != QProcess::NotRunning) {
        bus_.terminate();
        if (!bus_.waitForFinished(30000)) {
            bus_.kill();
            bus_.waitForFinished();
        }
    }
    // The AT-SPI bus's launcher wrote the bus's address on the display's root window, where a program
    // with no session bus looks for it: the next journey's program, on the same display, must not find
    // the address of a bus that goes with this one.
    if (!accessibilityBus_.isEmpty()) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("-remove"), QStringLiteral("AT_SPI_BUS")});
        if (!xprop.waitForFinished(30000)) {
            xprop.kill();
            xprop.waitForFinished();
        }
    }
}

// True once the script has printed "ready", so call it before the action whose events matter. That
// line is consumed here and never reaches `heard`.
bool ScreenReader::listen() {
    if (!error_.isEmpty())
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    if (!accessibilityBus_.isEmpty())
        environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), accessibilityBus_);
    listener_.setProcessEnvironment(environment);
    listener_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    listener_.start(python, {script, QStringLiteral("listen"), application});
    if (!listener_.waitForStarted(30000))
        return false;
    while (listener_.state() == QProcess::Running && !listener_.canReadLine())
        listener_.waitForReadyRead(100);
    return listener_.canReadLine() && listener_.readLine().trimmed() == "ready";
}

// Lines are used up as they are examined: those before the match go to `seen`, those after it wait
// for the next call. With a, b, c queued and b wanted, `seen` gets a, b is returned and c stays.
// Without a match the result is a null string and `seen` holds everything passed over.
QString ScreenReader::heard(const QString& what, const QStringList& parts, QStringList* seen, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    QStringList passed;
    while (true) {
        while (listener_.canReadLine())
            unread_ << QString::fromUtf8(listener_.readLine()).chopped(1);
        while (!unread_.isEmpty()) {
            const QString line = unread_.takeFirst();
            // The tab ends the event's kind, so "focus" does not match a line starting "focused".
            // The parts may stand anywhere in the line, in any order.
            const bool matches =
                line.startsWith(what + u'\t') &&
                std::ranges::all_of(parts, [&](const QString& part) { return line.contains(part); });
            if (matches) {
                if (seen)
                    *seen = passed;
                return line;
            }
            passed << line;
        }
        // Checked after the queue is drained, so lines that have already arrived count even with a
        // timeout of 0.
        if (deadline.hasExpired() || listener_.state() != QProcess::Running)
            break;
        listener_.waitForReadyRead(100);
    }
    if (seen)
        *seen = passed;
    return {};
}

// On success returns standard output alone; on failure the error output is appended, so callers
// must look at `ok` before parsing.
QString ScreenReader::walk(const QStringList& arguments, bool& ok) const {
    QProcess reader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address_);
    if (!accessibilityBus_.isEmpty())
        environment.insert(QStringLiteral("AT_SPI_BUS_ADDRESS"), accessibilityBus_);
    reader.setProcessEnvironment(environment);
    reader.start(python, QStringList{script} + arguments);
    // The walk waits for what it is asked for itself and gives up after two minutes.
    ok = reader.waitForFinished(300000) && reader.exitStatus() == QProcess::NormalExit &&
         reader.exitCode() == 0;
    // A script that never started is already NotRunning; this is for one that outlasted the wait.
    if (!ok && reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
    }
    const QString said = QString::fromUtf8(reader.readAllStandardOutput());
    return ok ? said : said + QString::fromUtf8(reader.readAllStandardError());
}

QString ScreenReader::focused(const QString& until) const {
    QStringList arguments{QStringLiteral("focused"), application};
    if (!until.isEmpty())
        arguments << QStringLiteral("--until") << until;
    bool ok = false;
    const QString said = walk(arguments, ok);
    // What the walk printed comes first; a failed walk's complaint follows it.
    return said.section(QLatin1Char('\n'), 0, 0).trimmed();
}

QStringList ScreenReader::unnamed() const {
    bool ok = false;
    const QString said = walk({QStringLiteral("unnamed"), application}, ok);
    // The failure is returned as an entry, since an empty list would read as nothing unnamed.
    if (!ok)
        return {QStringLiteral("the walk failed: ") + said};
    return said.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An empty list can mean a failed walk as well as no output.
QStringList ScreenReader::states(const QString& role, const QString& name) const {
    bool ok = false;
    const QString said = walk({QStringLiteral("node"), application, role, name}, ok);
    return ok ? said.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

QStringList ScreenReader::menuBar() const {
    bool ok = false;
    const QString said = walk({QStringLiteral("menubar"), application}, ok);
    return ok ? said.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

QStringList ScreenReader::menu(const QString& title) const {
    bool ok = false;
    const QString said = walk({QStringLiteral("menu"), application, title}, ok);
    return ok ? said.split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

QRect ScreenReader::extents(const QString& role, const QString& name, QString* missing) const {
    bool ok = false;
    const QString said = walk({QStringLiteral("extents"), application, role, name}, ok);
    const QStringList numbers = said.trimmed().split(QLatin1Char(' '));
    // "10 20 80 30" becomes x 10, y 20, width 80, height 30. Any other output goes to `missing`,
    // with a null rectangle returned.
    if (ok && numbers.size() == 4)
        return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
    if (missing)
        *missing = said.trimmed();
    return {};
}

::testing::AssertionResult ScreenReader::click(const QString& role, const QString& name, int button) const {
    if (!error_.isEmpty())
        return ::testing::AssertionFailure() << error_.toStdString();
    QString missing;
    const QRect where = extents(role, name, &missing);
    if (where.isEmpty())
        return ::testing::AssertionFailure() << missing.toStdString();
    // For that rectangle the click lands at (49, 34). Success means the click was sent, not that
    // the program has reacted, so callers wait for it to rest.
    Desktop::click(where.center(), button);
    return ::testing::AssertionSuccess();
}

} // namespace vorlenk::journey
