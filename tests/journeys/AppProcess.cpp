/*
 * Runs the program under test, and a widget host beside it, as child processes confined to one
 * temporary home. environment() builds the variables each process starts from, and the paths
 * handed to journeys point into the same home, so a later start finds what an earlier one stored.
 * start() records the window id that waitAtRest() measures, so it has to come first. A clean end
 * through quit() or waitForExit() collects the error output and forgets the window.
 */
#include "journeys/AppProcess.h"

#include "journeys/Desktop.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vorlenk::journey {

AppProcess::AppProcess() {
    // This folder serves as XDG_RUNTIME_DIR, which has to exist and be open to its owner alone, so
    // it is made before a process can start.
    QDir(home_.path()).mkpath(QStringLiteral("run"));
    QFile::setPermissions(home_.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Both processes are ended here, while the home still exists; its removal follows when the members
// are destroyed.
AppProcess::~AppProcess() {
    for (QProcess* running : {&widgets_, &process_}) {
        if (running->state() != QProcess::NotRunning) {
            running->kill();
            running->waitForFinished(10000);
        }
    }
}

bool AppProcess::startWidgets(const QStringList& variables) {
    QProcessEnvironment environment = this->environment();
    // Splits at the first equals sign only: "A=b=c" sets A to "b=c". A bare name is set to an
    // empty value here, while start() removes it.
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    widgets_.setProcessEnvironment(environment);
    widgets_.start(QStringLiteral(VORLENK_WIDGETS_EXECUTABLE), {});
    return widgets_.waitForStarted(30000);
}

bool AppProcess::quitWidgets() {
    widgets_.terminate();
    if (!widgets_.waitForFinished(60000)) {
        widgets_.kill();
        widgets_.waitForFinished();
        return false;
    }
    return widgets_.exitStatus() == QProcess::NormalExit && widgets_.exitCode() == 0;
}

// Starts from the test's own environment, so whatever is not replaced or removed below, such as
// the display, is inherited.
QProcessEnvironment AppProcess::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    environment.insert(QStringLiteral("TZ"), QStringLiteral("Europe/Berlin"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    // LC_ALL takes precedence over LANG for every locale category.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // No session bus and no keyring: a new user's first run on a bare desktop. The bus is looked for
    // where a desktop's own would listen, in the runtime folder, and nothing does; left unset, the bus
    // library would try to start one through the display instead, which desktops no longer do and which
    // leaves that library's read buffer behind at exit.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress());
    environment.remove(QStringLiteral("VORLENK_ENV"));
    // Qt's own dialogs, which the journeys' keys drive, not a desktop theme's or portal's.
    environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    return environment;
}

QString AppProcess::busAddress() const {
    return QStringLiteral("unix:path=") + home_.filePath(QStringLiteral("run/bus"));
}

// The leading "data" has to match the XDG_DATA_HOME set in environment().
QString AppProcess::workspaceFile() const {
    return home_.filePath(QStringLiteral("data/Vorlenk/prod/vorlenk.sqlite"));
}

QString AppProcess::start(const QStringList& arguments, const QStringList& variables) {
    errors_.clear();
    QProcessEnvironment environment = this->environment();
    for (const QString& variable : variables) {
        if (variable.contains(u'='))
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        else
            environment.remove(variable);
    }
    process_.setProcessEnvironment(environment);
    process_.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
    if (!process_.waitForStarted(30000)) {
        // Failures are recorded without ending the test, since a function that returns a value
        // cannot use the fatal assertions; callers check for an empty id.
        ADD_FAILURE() << "vorlenk did not start";
        return {};
    }
    window_ = Desktop::windowOf(QStringLiteral("vorlenk"), {}, 120000);
    if (window_.isEmpty())
        ADD_FAILURE() << "vorlenk showed no window: "
                      << QString::fromUtf8(process_.readAllStandardError()).toStdString();
    else
        Desktop::focus(window_);
    // Mapped is not drawn: keys and pictures wait for the first frame and its motion.
    if (!window_.isEmpty() && !waitAtRest())
        ADD_FAILURE() << "vorlenk's window never came to rest";
    return window_;
}

// The geometry is read anew on each call, so a window moved or resized since the last wait is
// still measured where it stands.
bool AppProcess::waitAtRest() const {
    return Desktop::waitAtRest(Desktop::geometry(window_), process_.processId());
}

int AppProcess::startAgain(const QStringList& arguments, QString& output) {
    QProcess later;
    // Takes the shared environment only; variables given to start() are not repeated here.
    later.setProcessEnvironment(environment());
    later.setProcessChannelMode(QProcess::MergedChannels);
    later.start(QStringLiteral(VORLENK_EXECUTABLE), arguments);
    // A program that fails to start also ends up here, as does one that overruns the two minutes.
    if (!later.waitForFinished(120000)) {
        later.kill();
        later.waitForFinished();
        output = QStringLiteral("did not finish");
        return -1;
    }
    output = QString::fromUtf8(later.readAll());
    // A crash has no meaningful exit code, so it is reported as -1 too.
    return later.exitStatus() == QProcess::NormalExit ? later.exitCode() : -1;
}

bool AppProcess::waitForExit(int timeoutMs) {
    if (!process_.waitForFinished(timeoutMs))
        return false;
    // Read once the process has ended, so the text is complete up to its last line.
    errors_ = QString::fromUtf8(process_.readAllStandardError());
    window_.clear();
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

bool AppProcess::quit() {
    process_.terminate();
    if (!process_.waitForFinished(120000)) {
        process_.kill();
        process_.waitForFinished();
        return false;
    }
    errors_ = QString::fromUtf8(process_.readAllStandardError());
    window_.clear();
    return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

} // namespace vorlenk::journey
