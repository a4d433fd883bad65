#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QThread>
#include <QVariantMap>
#include <mutex>
#include <vector>

namespace vorlenk::test {

// One shortcut as the portal takes it: (sa{sv}).
struct PortalShortcutEntry {
    QString id;
    QVariantMap properties;
};
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& entry);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& entry);

// Plays the desktop's global-shortcuts portal on a test bus: makes sessions, keeps what each bind asked
// for, and sends a press as the desktop would. It answers on a thread of its own, as the real portal is a
// process of its own that answers while the caller waits.
class FakeGlobalShortcutsPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")
    Q_PROPERTY(uint version READ version)

public:
    struct Bound {
        QString session;
        QString id;
        QString description;
        QString trigger;
    };
    ~FakeGlobalShortcutsPortal() override;

    bool registerOn(QDBusConnection bus);
    std::vector<Bound> bound() const;
    std::vector<QString> closed() const;
    uint version() const { return 1; }
    // Sends Activated for the shortcut of the last bind, `times` times in a row.
    void press(int times = 1);

public slots:
    QDBusObjectPath CreateSession(const QVariantMap& options);
    QDBusObjectPath BindShortcuts(const QDBusObjectPath& session,
                                  const QList<vorlenk::test::PortalShortcutEntry>& shortcuts,
                                  const QString& parentWindow, const QVariantMap& options);

private:
    friend class FakeSession;
    QDBusConnection bus_{QString()};
    QThread thread_;
    mutable std::mutex mutex_;
    std::vector<Bound> bound_;
    std::vector<QString> closed_;
    int sessions_ = 0;
};

} // namespace vorlenk::test

Q_DECLARE_METATYPE(vorlenk::test::PortalShortcutEntry)
