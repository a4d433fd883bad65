#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <vector>

namespace vorlenk::test {

// Plays the desktop's notification service on a test bus: records every notification handed to it,
// answers with fresh ids, or refuses with a D-Bus error while told to, and can play a click.
class FakeNotificationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    // Registers the service name and object on the connection; false when it could not.
    bool registerOn(QDBusConnection bus);

    std::vector<Shown> shown;
    bool refuse = false;
    // What GetCapabilities answers; most desktops read bodies as markup.
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body"),
                             QStringLiteral("body-markup")};

    // Sends ActionInvoked for the id with the default action.
    void click(uint id);

public slots:
    QStringList GetCapabilities();
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout);

signals:
    void ActionInvoked(uint id, const QString& actionKey);

private:
    QDBusConnection bus_{QString()};
    uint nextId_ = 1;
};

} // namespace vorlenk::test
