#include "journeys/VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <algorithm>

namespace vorlenk::journey {

VirtualDisplay::~VirtualDisplay() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(10000))
            server_.kill();
    }
}

QString VirtualDisplay::start(QString& error, const QString& authority) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        error = QStringLiteral("Xvfb is not installed (scripts/setup.sh installs it)");
        return {};
    }
    // The server picks the first display number free at that moment and writes it to its output once
    // it takes connections: taking the number and holding it are one step of the server's own, so two
    // suites starting at once never race for a number.
    server_.setProgram(program);
    // An X server resets when its last client leaves and refuses connections meanwhile: a program started
    // just after another ended would find no server. It keeps going instead.
    QStringList arguments{QStringLiteral("-displayfd"),  QStringLiteral("1"),
                          QStringLiteral("-screen"),     QStringLiteral("0"),
                          QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"),         QStringLiteral("-noreset")};
    if (!authority.isEmpty())
        arguments << QStringLiteral("-auth") << authority;
    server_.setArguments(arguments);
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.start();
    if (!server_.waitForStarted(30000)) {
        error = QStringLiteral("Xvfb did not start: ") + server_.errorString();
        return {};
    }
    // A loaded machine has been seen to take over a minute from start to the first connection.
    QByteArray said;
    const QDeadlineTimer deadline(180000);
    while (!said.contains('\n')) {
        if (server_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            error = QStringLiteral("Xvfb named no display");
            return {};
        }
        server_.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
        said += server_.readAllStandardOutput();
    }
    bool isNumber = false;
    const int number = said.trimmed().toInt(&isNumber);
    if (!isNumber) {
        error = QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(said.trimmed());
        return {};
    }
    name_ = QStringLiteral(":%1").arg(number);
    return name_;
}

} // namespace vorlenk::journey
