/*
 * Talks to the desktop portal over D-Bus without waiting for replies: calls go out, and answers
 * return on the event loop as slots or watcher callbacks. A bind stores its shortcut first, then
 * sends it on the open session or asks for a session, whose answer sends whatever is stored by
 * then. Presses take a separate path: they gather in pressed_ and one queued call emits them. Both
 * paths hang on session_, which is empty until the portal has answered and again after close().
 */
#include "Platform/HotKey/GlobalShortcutsPortal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <utility>

namespace vorlenk {

namespace {

Q_LOGGING_CATEGORY(portalLog, "vorlenk.hotkey")

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One shortcut as BindShortcuts takes it: (sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// The fields must go out in the order operator>> reads them, text then map. The structure calls
// make them one struct instead of two loose arguments.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// A session handle comes as an object path or, from older portals, as a string.
QString handleText(const QVariant& value) {
    // Only a value that itself holds an object path takes this branch; a missing entry falls
    // through to toString, which gives an empty text.
    if (value.canConvert<QDBusObjectPath>() && value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

} // namespace vorlenk

Q_DECLARE_METATYPE(vorlenk::PortalShortcut)

namespace vorlenk {

GlobalShortcutsPortal::GlobalShortcutsPortal(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)) {
    // QtDBus can marshal a custom type inside a QVariant only once it is registered, and the list
    // sendBind passes needs its own registration beside its element's.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
}

GlobalShortcutsPortal::~GlobalShortcutsPortal() {
    // The bus connection may be shared and outlive this object, so the session is ended
    // explicitly.
    close();
}

bool GlobalShortcutsPortal::isOffered() {
    // A bus that is not connected leaves asked_ false, so a later call can still put the question.
    if (asked_ || !bus_.isConnected())
        return offered_;
    asked_ = true;
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << interface << QStringLiteral("version");
    // The portal starts on demand; a desktop without it answers at once that it has none.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusMessage reply = call->reply();
        call->deleteLater();
        // Get wraps its result in a variant, hence the second unwrapping. An error reply, an empty
        // one or a value that is no number (read as 0) all count as not offered.
        offered_ = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                   reply.arguments().first().value<QDBusVariant>().variant().toUInt() >= 1;
        if (offered_)
            emit offered();
    });
    return false;
}

QString GlobalShortcutsPortal::requestPath(const QString& token) const {
    // The portal names each request after the caller's unique name and the token the caller chose.
    QString sender = bus_.baseService().mid(1);
    // For the unique name ":1.42" and the token "vorlenk1" the path ends in "1_42/vorlenk1": the
    // colon is cut off above, and a dot is not allowed in an object path.
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void GlobalShortcutsPortal::bind(const QString& id, const QString& description, const QString& trigger) {
    // Stored before any early return, since onSessionCreated and sendBind read it from here.
    shortcut_ = Shortcut{id, description, trigger};
    if (!session_.isEmpty()) {
        sendBind();
        return;
    }
    // A session is already asked for. Two binds before its answer thus lead to one session and one
    // BindShortcuts call, carrying the later shortcut.
    if (!pendingRequest_.isEmpty())
        return;
    const QString token = QStringLiteral("vorlenk%1").arg(++tokens_);
    pendingRequest_ = requestPath(token);
    // Listening before asking: the answer may come before the call returns.
    bus_.connect(service, pendingRequest_, requestInterface, QStringLiteral("Response"), this,
                 SLOT(onSessionCreated(uint, QVariantMap)));
    // This subscription outlasts the session: after close() and a new bind it is still in place. A
    // failed connect leaves the flag false, so the next session request tries again.
    if (!hearsPresses_)
        hearsPresses_ = bus_.connect(service, path, interface, QStringLiteral("Activated"), this,
                                     SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    QDBusMessage create =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("CreateSession"));
    create << QVariantMap{{QStringLiteral("handle_token"), token},
                          {QStringLiteral("session_handle_token"), QStringLiteral("vorlenk")}};
    if (!bus_.send(create))
        qCWarning(portalLog, "Could not ask the portal for a shortcuts session");
}

void GlobalShortcutsPortal::onSessionCreated(uint response, const QVariantMap& results) {
    // The request path is part of the match, so the subscription is undone before pendingRequest_
    // is cleared. Clearing it, even after a refusal, lets a later bind ask again.
    bus_.disconnect(service, pendingRequest_, requestInterface, QStringLiteral("Response"), this,
                    SLOT(onSessionCreated(uint, QVariantMap)));
    pendingRequest_.clear();
    if (response != 0) {
        qCWarning(portalLog, "The portal made no shortcuts session (response %u)", response);
        return;
    }
    session_ = handleText(results.value(QStringLiteral("session_handle")));
    // close() may have dropped the shortcut while the request was pending. sendBind needs this
    // check, as it reads shortcut_ without one.
    if (shortcut_)
        sendBind();
}

void GlobalShortcutsPortal::sendBind() {
    QDBusMessage bind =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("BindShortcuts"));
    const QList<PortalShortcut> shortcuts{{shortcut_->id,
                                           {{QStringLiteral("description"), shortcut_->description},
                                            {QStringLiteral("preferred_trigger"), shortcut_->trigger}}}};
    // The handle is kept as text and must be wrapped to travel as an object path. The token
    // counter is shared with bind(), so the two requests never carry the same token.
    bind << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(shortcuts) << QString()
         << QVariantMap{{QStringLiteral("handle_token"), QStringLiteral("vorlenk%1").arg(++tokens_)}};
    // What the desktop made of it comes on the request later; a refused call is only logged.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(bind), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* call) {
        if (call->isError())
            qCWarning(portalLog, "The portal did not take the shortcut: %s",
                      qUtf8Printable(call->error().message()));
        call->deleteLater();
    });
}

void GlobalShortcutsPortal::close() {
    // Dropped even when no session exists yet, so that a request still pending finds nothing to
    // bind.
    shortcut_.reset();
    if (session_.isEmpty())
        return;
    bus_.send(QDBusMessage::createMethodCall(
        service, session_, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close")));
    // Cleared without waiting for the portal, so presses still on their way no longer match and
    // are dropped.
    session_.clear();
}

void GlobalShortcutsPortal::onActivated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                        const QVariantMap&) {
    if (session_.isEmpty() || session.path() != session_ || pressed_.contains(id))
        return;
    // A flood of presses (a stuck portal, a key held down) would keep the loop toggling a window for each:
    // the presses that come before the loop turns are one.
    pressed_.append(id);
    // Only the first id queues a delivery; later ones join the list. Presses a, a, b in one turn
    // give one delivery with two signals, a then b.
    if (pressed_.size() == 1)
        QMetaObject::invokeMethod(this, &GlobalShortcutsPortal::deliverPresses, Qt::QueuedConnection);
}

void GlobalShortcutsPortal::deliverPresses() {
    // Emptied before emitting, so a press that arrives while a slot runs starts a new list and
    // queues its own delivery.
    const QStringList pressed = std::exchange(pressed_, {});
    // The session may have been closed between the press and this turn of the loop.
    if (session_.isEmpty())
        return;
    for (const QString& id : pressed)
        emit activated(id);
}

} // namespace vorlenk

#include "moc_GlobalShortcutsPortal.cpp"
