#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace vorlenk {

// The desktop's global-shortcuts portal (org.freedesktop.portal.GlobalShortcuts), where a Wayland desktop
// lets an application have a shortcut for the whole desktop: one session, made on the first bind, holds
// the application's shortcuts; the desktop may ask the user to confirm or choose the keys, and tells of
// each press. Triggers are in the portal's form ("CTRL+ALT+k", "LOGO+space"). Main thread only.
class GlobalShortcutsPortal : public QObject {
    Q_OBJECT

public:
    explicit GlobalShortcutsPortal(QDBusConnection bus = QDBusConnection::sessionBus(),
                                   QObject* parent = nullptr);
    ~GlobalShortcutsPortal() override;

    // Whether the desktop offers the portal's global shortcuts: its interface answered with a version.
    // Asked once, on the first call, and never waited for, since a portal may take long to start or
    // never answer at all: false until the answer has come, and offered() tells when it does.
    bool isOffered();
    // Binds `id` (the one shortcut of this application), replacing what the session held before.
    void bind(const QString& id, const QString& description, const QString& trigger);
    // Ends the session, and with it every shortcut it held.
    void close();

signals:
    // The portal answered that it offers global shortcuts.
    void offered();
    // At most once a turn of the event loop for each shortcut, however many presses came meanwhile.
    void activated(const QString& id);

private slots:
    void onSessionCreated(uint response, const QVariantMap& results);
    void onActivated(const QDBusObjectPath& session, const QString& id, qulonglong timestamp,
                     const QVariantMap& options);

private:
    void deliverPresses();

    struct Shortcut {
        QString id;
        QString description;
        QString trigger;
    };
    QString requestPath(const QString& token) const;
    void sendBind();

    QDBusConnection bus_;
    bool asked_ = false;
    bool offered_ = false;
    QString session_;
    QString pendingRequest_;
    std::optional<Shortcut> shortcut_;
    int tokens_ = 0;
    bool hearsPresses_ = false;
    // Shortcuts pressed since the loop last turned, each once.
    QStringList pressed_;
};

} // namespace vorlenk
