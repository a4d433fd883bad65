#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace vorlenk::test {

using PortalSettings = QMap<QString, QVariantMap>;

// Plays the desktop's settings portal on a test bus: answers ReadAll with the settings it holds (of the
// namespaces asked for) and announces a change as the portal does.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    PortalSettings settings;

    bool registerOn(QDBusConnection bus);
    // Stores the value and sends SettingChanged.
    void change(const QString& group, const QString& key, const QVariant& value);

public slots:
    PortalSettings ReadAll(const QStringList& groups);

signals:
    void SettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    QDBusConnection bus_{QString()};
};

} // namespace vorlenk::test
