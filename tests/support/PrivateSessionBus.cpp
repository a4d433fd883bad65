#include "support/PrivateSessionBus.h"

#include <QStandardPaths>

namespace vorlenk::test {

PrivateSessionBus::PrivateSessionBus() {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty())
        return;
    daemon_.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                            QStringLiteral("--print-address")});
    if (!daemon_.waitForStarted())
        return;
    // The daemon prints its address once it listens.
    while (!daemon_.canReadLine()) {
        if (!daemon_.waitForReadyRead(30000))
            return;
    }
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus() {
    for (const QString& name : connections_)
        QDBusConnection::disconnectFromBus(name);
    if (daemon_.state() != QProcess::NotRunning) {
        daemon_.terminate();
        daemon_.waitForFinished();
    }
}

QDBusConnection PrivateSessionBus::connect(const QString& name) const {
    const_cast<QStringList&>(connections_).append(name);
    return QDBusConnection::connectToBus(address_, name);
}

} // namespace vorlenk::test
