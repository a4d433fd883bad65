#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

namespace vorlenk {

// The desktop's notification service (org.freedesktop.Notifications on the session bus): hands it one
// notification to show now and hears which of ours was clicked. The service shows what it gets at once
// and keeps nothing for later; a hand-over counts only once the service answered with its id.
class DesktopNotifications : public QObject {
    Q_OBJECT

public:
    static constexpr const char* service = "org.freedesktop.Notifications";
    static constexpr const char* path = "/org/freedesktop/Notifications";
    static constexpr const char* interface = "org.freedesktop.Notifications";
    // The id of the program's desktop file, by which the notification server finds its name, icon and
    // settings.
    static constexpr const char* desktopEntry = "app.vorlenk.Vorlenk";

    struct Outcome {
        bool shown = false;
        // Why it was not shown: the bus error's text.
        QString error;
    };
    using Completion = std::function<void(const Outcome&)>;

    explicit DesktopNotifications(QDBusConnection bus = QDBusConnection::sessionBus(),
                                  QObject* parent = nullptr);

    // Whether the service reads a body as markup.
    enum class Body { plain, markup };

    // The Notify call: our application name and icon, a new notification, the default action (a click),
    // the desktop entry hint, and the service's own expiry. The summary is always plain; a body the
    // service reads as markup has its &, < and > escaped, so it shows as written.
    static QDBusMessage notifyMessage(const QString& title, const QString& body, Body reading);

    // Hands one notification over, after asking the service whether it reads bodies as markup (asked each
    // time: the service may be replaced by another while we run); `done` runs on this thread once the
    // service answered or refused.
    void show(const QString& title, const QString& body, const QString& open, Completion done);

signals:
    // One of ours was clicked: the link it carries.
    void activated(const QString& open);

private:
    void notify(const QString& title, const QString& body, Body reading, const QString& open,
                Completion done);

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection bus_;
    // The links of our notifications still on screen, by the service's id.
    QHash<uint, QString> shown_;
};

} // namespace vorlenk
