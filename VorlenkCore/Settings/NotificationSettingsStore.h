#pragma once

#include "Platform/Defaults/UserDefaults.h"
#include "VorlenkCore/Settings/NotificationSettings.h"

#include <QObject>
#include <memory>

namespace vorlenk {

// The due-alert preferences. Reads the user's defaults once; every change writes both keys.
class NotificationSettingsStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dueAlertsEnabled READ dueAlertsEnabled WRITE setDueAlertsEnabled NOTIFY settingsChanged)
    Q_PROPERTY(qint64 dueAlertMinutes READ dueAlertMinutes WRITE setDueAlertMinutes NOTIFY settingsChanged)

public:
    static const QString dueAlertsKey;    // "notifications.dueAlerts"
    static const QString dueAlertTimeKey; // "notifications.dueAlertTime"

    explicit NotificationSettingsStore(std::shared_ptr<UserDefaults> defaults, QObject* parent = nullptr);

    const NotificationSettings& settings() const { return settings_; }
    // Stored as given; observers hear it only when a field differs.
    void setSettings(const NotificationSettings& settings);

    bool dueAlertsEnabled() const { return settings_.dueAlertsEnabled; }
    qint64 dueAlertMinutes() const { return settings_.dueAlertMinutes; }
    // One field each; observers of the settings hear every assignment.
    void setDueAlertsEnabled(bool enabled);
    // Clamped into the day.
    void setDueAlertMinutes(qint64 minutes);

signals:
    void settingsChanged();

private:
    void write();

    std::shared_ptr<UserDefaults> defaults_;
    NotificationSettings settings_;
};

} // namespace vorlenk
