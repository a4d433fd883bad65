#pragma once

#include "VorlenkCore/Settings/NotificationSettingsStore.h"
#include "VorlenkUI/Settings/NotificationAuthorization.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace vorlenk {

// The Notifications pane of the Settings window: the daily due-date alert switch and its time of day
// (written straight into the settings store, which the scheduler follows), and whether the desktop lets
// the program show notifications, with what to do when it does not. The permission is read again each
// time the pane is shown; the host hands the new status in. "Open System Settings…" is offered only
// when the host has a way to open them. Main thread only.
class NotificationSettingsPaneModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_PROPERTY(QString dueAlertsLabel READ dueAlertsLabel CONSTANT)
    Q_PROPERTY(bool dueAlerts READ dueAlerts WRITE setDueAlerts NOTIFY changed)
    Q_PROPERTY(QString alertTimeLabel READ alertTimeLabel CONSTANT)
    Q_PROPERTY(int alertHour READ alertHour NOTIFY changed)
    Q_PROPERTY(int alertMinute READ alertMinute NOTIFY changed)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(QString permissionLabel READ permissionLabel CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(bool showsDeniedHint READ showsDeniedHint NOTIFY changed)
    Q_PROPERTY(QString deniedHint READ deniedHint CONSTANT)
    Q_PROPERTY(bool showsOpenSettings READ showsOpenSettings NOTIFY changed)
    Q_PROPERTY(QString openSettingsTitle READ openSettingsTitle CONSTANT)

public:
    using Refresh = std::function<QCoro::Task<>()>;

    // `openSystemSettings` empty: there is nothing to open, and no button.
    NotificationSettingsPaneModel(NotificationSettingsStore& settings, int authorization,
                                  Refresh refreshAuthorization, std::function<void()> openSystemSettings,
                                  QObject* parent = nullptr);

    bool dueAlerts() const { return settings_.dueAlertsEnabled(); }
    void setDueAlerts(bool on) { settings_.setDueAlertsEnabled(on); }
    // The stored minutes of the day as a time: hour and minute.
    int alertHour() const { return int(settings_.dueAlertMinutes() / 60); }
    int alertMinute() const { return int(settings_.dueAlertMinutes() % 60); }
    // A chosen time of day; a missing hour counts as 9 and a missing minute as 0 (the picker hands -1).
    Q_INVOKABLE void setAlertTime(int hour, int minute);
    // The hour field's text for an hour of the day on the region's clock ("3 PM", "15"), and the hour a
    // typed text names (the hour's text in any case, or its number on the 24-hour clock); -1 for none.
    Q_INVOKABLE static QString hourText(int hour);
    Q_INVOKABLE static int hourFromText(const QString& text);

    int authorization() const { return authorization_; }
    // The host's newest reading of the permission.
    void setAuthorization(int status);

    QString dueAlertsLabel() const;
    QString alertTimeLabel() const;
    QString hint() const;
    QString permissionLabel() const;
    QString statusText() const { return NotificationAuthorization::text(authorization_); }
    bool showsDeniedHint() const { return authorization_ == NotificationAuthorization::denied; }
    QString deniedHint() const;
    bool showsOpenSettings() const { return showsDeniedHint() && bool(openSystemSettings_); }
    QString openSettingsTitle() const;

    // The pane came on screen: the permission is read again.
    QCoro::Task<> appeared();
    Q_INVOKABLE void paneShown() { appeared(); }
    Q_INVOKABLE void openSystemSettings();

signals:
    void changed();

private:
    NotificationSettingsStore& settings_;
    int authorization_;
    Refresh refreshAuthorization_;
    std::function<void()> openSystemSettings_;
};

} // namespace vorlenk
