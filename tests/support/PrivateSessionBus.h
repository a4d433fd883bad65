#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace vorlenk::test {

// A session bus of the test's own: a dbus-daemon started for the test and stopped with it, so D-Bus
// services can be played without touching the user's session. It starts none of the machine's own
// session services. Unavailable where no dbus-daemon is installed; tests then skip.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    // A bus that starts the services of `servicesDirectory` on demand, in `environment` (the daemon's
    // own, which activated programs inherit), giving each five minutes to take its name, as a busy
    // machine may need. Its configuration file is written beside that folder.
    PrivateSessionBus(const QString& servicesDirectory, const QProcessEnvironment& environment);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool isAvailable() const { return !address_.isEmpty(); }
    const QString& address() const { return address_; }
    // A new connection to the bus under a name of its own, which no other bus's connection shares.
    QDBusConnection connect(const QString& name) const;

private:
    void start(const QStringList& arguments);

    // The daemon's output goes to files: programs the bus starts inherit it, and a pipe nobody reads
    // while a test waits would stop a program that logs much at its next write.
    QTemporaryDir output_;
    QProcess daemon_;
    QString address_;
    QStringList connections_;
};

} // namespace vorlenk::test
