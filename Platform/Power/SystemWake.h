#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace vorlenk {

// Tells when the machine woke from sleep, as the login manager (logind, "org.freedesktop.login1" on the
// system bus) announces it: PrepareForSleep(false) after a resume. Timers measure time awake only, so
// whatever waits for a moment of the wall clock (a reminder, midnight) looks again on this signal. Only
// the login manager's own signal counts; another sender of the same signal is ignored. Without a system
// bus nothing is ever signalled and the reason is kept. Main thread only.
class SystemWake : public QObject {
    Q_OBJECT

public:
    static constexpr const char* service = "org.freedesktop.login1";
    static constexpr const char* path = "/org/freedesktop/login1";
    static constexpr const char* interface = "org.freedesktop.login1.Manager";

    explicit SystemWake(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);

    bool isAvailable() const { return unavailableReason_.isEmpty(); }
    const QString& unavailableReason() const { return unavailableReason_; }

signals:
    void woke();

private slots:
    void onPrepareForSleep(bool sleeping);

private:
    QString unavailableReason_;
};

} // namespace vorlenk
