#include "Platform/Notifications/DesktopNotifications.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace vorlenk {

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    bus_.connect(QString::fromLatin1(service), QString::fromLatin1(path), QString::fromLatin1(interface),
                 QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    bus_.connect(QString::fromLatin1(service), QString::fromLatin1(path), QString::fromLatin1(interface),
                 QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
}

QDBusMessage DesktopNotifications::notifyMessage(const QString& title, const QString& body) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                       QString::fromLatin1(interface), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(desktopEntry));
    // The icon is installed under the desktop file's id.
    message << QStringLiteral("Vorlenk") << uint(0) << QString::fromLatin1(desktopEntry) << title << body
            << QStringList{QStringLiteral("default"), QStringLiteral("Open")} << hints << int(-1);
    return message;
}

void DesktopNotifications::show(const QString& title, const QString& body, const QString& open,
                                Completion done) {
    if (!bus_.isConnected()) {
        done({false, QStringLiteral("no session bus")});
        return;
    }
    const QDBusPendingCall call = bus_.asyncCall(notifyMessage(title, body));
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, open, done = std::move(done)](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                finished->deleteLater();
                if (reply.isError()) {
                    done({false, reply.error().message()});
                    return;
                }
                shown_.insert(reply.value(), open);
                done({true, {}});
            });
}

void DesktopNotifications::onActionInvoked(uint id, const QString& action) {
    if (action != QStringLiteral("default") || !shown_.contains(id))
        return;
    emit activated(shown_.value(id));
}

void DesktopNotifications::onClosed(uint id, uint) {
    shown_.remove(id);
}

} // namespace vorlenk

#include "moc_DesktopNotifications.cpp"
