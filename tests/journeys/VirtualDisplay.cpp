#include "journeys/VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

namespace vorlenk::journey {

VirtualDisplay::~VirtualDisplay() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(10000))
            server_.kill();
    }
}

QString VirtualDisplay::start(QString& error) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        error = QStringLiteral("Xvfb is not installed (scripts/setup.sh installs it)");
        return {};
    }
    // Xvfb takes its display's lock file itself, so two suites racing for one number leave one of them
    // to try the next.
    for (int number = 90; number < 190; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        const QString display = QStringLiteral(":%1").arg(number);
        server_.setProgram(program);
        server_.setArguments({display, QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start();
        if (!server_.waitForStarted(10000))
            continue;
        // The display is ours once its socket is up and its lock names our server: a suite that lost the
        // race for this number sees the winner's socket, and its own server has already given up.
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        const auto ours = [&] {
            QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
            return QFile::exists(socket) && lock.open(QIODevice::ReadOnly) &&
                   lock.readAll().trimmed().toLongLong() == server_.processId();
        };
        const QDeadlineTimer deadline(30000);
        bool exited = false;
        while (!deadline.hasExpired() && !ours())
            if ((exited = server_.waitForFinished(20)))
                break;
        if (!exited && ours()) {
            name_ = display;
            return name_;
        }
        server_.kill();
        server_.waitForFinished(5000);
    }
    error = QStringLiteral("no free display number for Xvfb");
    return {};
}

} // namespace vorlenk::journey
