#include "support/PrivateSessionBus.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace vorlenk::test {

namespace {
// A session bus's configuration that starts only the services of `servicesDirectory`, none when it is
// empty: the machine's own session services (a notification daemon, an installed Vorlenk) must never
// answer on a test's bus.
bool writeConfiguration(const QString& path, const QString& servicesDirectory) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString services =
        servicesDirectory.isEmpty()
            ? QString()
            : QStringLiteral("<servicedir>%1</servicedir>").arg(QDir(servicesDirectory).absolutePath());
    file.write(
        QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                       "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                       "%2<limit name=\"service_start_timeout\">300000</limit><policy "
                       "context=\"default\"><allow send_destination=\"*\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
            .arg(QDir::tempPath(), services)
            .toUtf8());
    return true;
}
} // namespace

PrivateSessionBus::PrivateSessionBus() {
    if (!output_.isValid())
        return;
    const QString configuration = output_.filePath(QStringLiteral("bus.conf"));
    if (!writeConfiguration(configuration, QString()))
        return;
    start({QStringLiteral("--config-file=") + configuration, QStringLiteral("--nofork"),
           QStringLiteral("--print-address")});
}

PrivateSessionBus::PrivateSessionBus(const QString& servicesDirectory,
                                     const QProcessEnvironment& environment) {
    const QString configuration = QDir(servicesDirectory).absoluteFilePath(QStringLiteral("../bus.conf"));
    if (!writeConfiguration(configuration, servicesDirectory))
        return;
    daemon_.setProcessEnvironment(environment);
    start({QStringLiteral("--config-file=") + configuration, QStringLiteral("--nofork"),
           QStringLiteral("--print-address")});
}

void PrivateSessionBus::start(const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty())
        return;
    if (!output_.isValid())
        return;
    const QString addressFile = output_.filePath(QStringLiteral("address"));
    daemon_.setStandardOutputFile(addressFile);
    daemon_.setStandardErrorFile(output_.filePath(QStringLiteral("log")));
    daemon_.start(program, arguments);
    if (!daemon_.waitForStarted())
        return;
    // The daemon prints its address once it listens.
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && daemon_.state() == QProcess::Running) {
        QFile file(addressFile);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            if (text.contains('\n')) {
                address_ = QString::fromUtf8(text.left(text.indexOf('\n'))).trimmed();
                return;
            }
        }
        QThread::msleep(5);
    }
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
    // Qt hands out the connection already open under a name, whatever bus it is on: the name is made
    // this bus's own, so two buses alive at once never share a connection.
    const QString own = name + u'@' + address_;
    const_cast<QStringList&>(connections_).append(own);
    return QDBusConnection::connectToBus(address_, own);
}

} // namespace vorlenk::test
