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

namespace {

// The body's markup has the entities of XML; only these three can start markup in a person's words.
QString escapedBody(const QString& body) {
    QString escaped = body;
    escaped.replace(u'&', QStringLiteral("&amp;"));
    escaped.replace(u'<', QStringLiteral("&lt;"));
    escaped.replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}

} // namespace

QDBusMessage DesktopNotifications::notifyMessage(const QString& title, const QString& body, Body reading) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                       QString::fromLatin1(interface), QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(desktopEntry));
    // The icon is installed under the desktop file's id.
    message << QStringLiteral("Vorlenk") << uint(0) << QString::fromLatin1(desktopEntry) << title
            << (reading == Body::markup ? escapedBody(body) : body)
            << QStringList{QStringLiteral("default"), QStringLiteral("Open")} << hints << int(-1);
    return message;
}

void DesktopNotifications::show(const QString& title, const QString& body, const QString& open,
                                Completion done) {
    if (!bus_.isConnected()) {
        done({false, QStringLiteral("no session bus")});
        return;
    }
    const QDBusPendingCall asked = bus_.asyncCall(
        QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                       QString::fromLatin1(interface), QStringLiteral("GetCapabilities")));
    auto* capabilities = new QDBusPendingCallWatcher(asked, this);
    connect(capabilities, &QDBusPendingCallWatcher::finished, this,
            [this, title, body, open, done = std::move(done)](QDBusPendingCallWatcher* finished) mutable {
                const QDBusPendingReply<QStringList> reply = *finished;
                finished->deleteLater();
                // A service that does not answer is taken to read bodies as they are; the Notify call
                // that follows reports whether it is there at all.
                const bool markup = !reply.isError() && reply.value().contains(QStringLiteral("body-markup"));
                notify(title, body, markup ? Body::markup : Body::plain, open, std::move(done));
            });
}

void DesktopNotifications::notify(const QString& title, const QString& body, Body reading,
                                  const QString& open, Completion done) {
    const QDBusPendingCall call = bus_.asyncCall(notifyMessage(title, body, reading));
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
