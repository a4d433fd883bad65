#include "support/FakeGlobalShortcutsPortal.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>

namespace vorlenk::test {

// A session of the fake: Close ends it.
class FakeSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")

public:
    FakeSession(FakeGlobalShortcutsPortal& portal, QString path)
        : QObject(&portal), portal_(portal), path_(std::move(path)) {}

public slots:
    void Close() {
        const std::lock_guard lock(portal_.mutex_);
        portal_.closed_.push_back(path_);
    }

private:
    FakeGlobalShortcutsPortal& portal_;
    QString path_;
};

namespace {

QString requestPath(const QString& sender, const QString& token) {
    QString name = sender.mid(1);
    name.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(name, token);
}

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcutEntry& entry) {
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcutEntry& entry) {
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

bool FakeGlobalShortcutsPortal::registerOn(QDBusConnection bus) {
    qDBusRegisterMetaType<PortalShortcutEntry>();
    qDBusRegisterMetaType<QList<PortalShortcutEntry>>();
    bus_ = bus;
    thread_.start();
    moveToThread(&thread_);
    return bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
           bus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
}

QDBusObjectPath FakeGlobalShortcutsPortal::CreateSession(const QVariantMap& options) {
    const QString session =
        QStringLiteral("/org/freedesktop/portal/desktop/session/fake/s%1").arg(++sessions_);
    bus_.registerObject(session, new FakeSession(*this, session), QDBusConnection::ExportAllSlots);
    const QString request =
        requestPath(message().service(), options.value(QStringLiteral("handle_token")).toString());
    // As the portal does, the answer comes as a signal on the request, after the call's reply.
    QDBusMessage response = QDBusMessage::createTargetedSignal(
        message().service(), request, QStringLiteral("org.freedesktop.portal.Request"),
        QStringLiteral("Response"));
    response << 0u << QVariantMap{{QStringLiteral("session_handle"), session}};
    QMetaObject::invokeMethod(
        this, [this, response] { bus_.send(response); }, Qt::QueuedConnection);
    return QDBusObjectPath(request);
}

QDBusObjectPath FakeGlobalShortcutsPortal::BindShortcuts(const QDBusObjectPath& session,
                                                         const QList<PortalShortcutEntry>& shortcuts,
                                                         const QString&, const QVariantMap& options) {
    const std::lock_guard lock(mutex_);
    for (const PortalShortcutEntry& entry : shortcuts)
        bound_.push_back({session.path(), entry.id,
                          entry.properties.value(QStringLiteral("description")).toString(),
                          entry.properties.value(QStringLiteral("preferred_trigger")).toString()});
    return QDBusObjectPath(
        requestPath(message().service(), options.value(QStringLiteral("handle_token")).toString()));
}

FakeGlobalShortcutsPortal::~FakeGlobalShortcutsPortal() {
    thread_.quit();
    thread_.wait();
}

std::vector<FakeGlobalShortcutsPortal::Bound> FakeGlobalShortcutsPortal::bound() const {
    const std::lock_guard lock(mutex_);
    return bound_;
}

std::vector<QString> FakeGlobalShortcutsPortal::closed() const {
    const std::lock_guard lock(mutex_);
    return closed_;
}

void FakeGlobalShortcutsPortal::press(int times) {
    const Bound last = bound().back();
    QDBusMessage activated = QDBusMessage::createSignal(
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.GlobalShortcuts"), QStringLiteral("Activated"));
    activated << QVariant::fromValue(QDBusObjectPath(last.session)) << last.id
              << QVariant::fromValue(qulonglong(0)) << QVariantMap();
    for (int i = 0; i < times; ++i)
        bus_.send(activated);
}

} // namespace vorlenk::test

#include "FakeGlobalShortcutsPortal.moc"
