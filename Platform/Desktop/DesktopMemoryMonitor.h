#pragma once

#include <QObject>
#include <QString>

QT_BEGIN_NAMESPACE
class QDBusConnection;
QT_END_NAMESPACE

namespace vorlenk {

// Tells when the machine runs short of memory, as the desktop portal's memory monitor announces it
// (org.freedesktop.portal.MemoryMonitor on the session bus): LowMemoryWarning with a level that grows
// with the shortage (the portal sends 50, 100 and 255 and more may come), so whoever holds what can be
// rebuilt lets go of it. Only the portal's own signal counts; another sender of the same signal is
// ignored. Without a bus, or without a way to follow the portal, nothing is ever signalled and the
// reason is kept. Main thread only.
class DesktopMemoryMonitor : public QObject {
    Q_OBJECT

public:
    static constexpr const char* service = "org.freedesktop.portal.Desktop";
    static constexpr const char* path = "/org/freedesktop/portal/desktop";
    static constexpr const char* interface = "org.freedesktop.portal.MemoryMonitor";

    explicit DesktopMemoryMonitor(const QDBusConnection& bus, QObject* parent = nullptr);

    bool isAvailable() const { return unavailableReason_.isEmpty(); }
    const QString& unavailableReason() const { return unavailableReason_; }

signals:
    void lowMemory(int level);

private slots:
    void onLowMemoryWarning(uchar level);

private:
    QString unavailableReason_;
};

} // namespace vorlenk
