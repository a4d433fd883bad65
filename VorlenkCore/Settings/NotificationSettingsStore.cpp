/*
 * Holds the due-alert settings as one value, loaded from two defaults keys and written back as a
 * pair after every setter. Signals follow the write, so observers find the stored values up to
 * date.
 */
#include "VorlenkCore/Settings/NotificationSettingsStore.h"

namespace vorlenk {

const QString NotificationSettingsStore::dueAlertsKey = QStringLiteral("notifications.dueAlerts");
const QString NotificationSettingsStore::dueAlertTimeKey = QStringLiteral("notifications.dueAlertTime");

// Missing keys fall back to alerts on at minute 540, which is 9:00. make() clamps a stored time
// outside the day.
NotificationSettingsStore::NotificationSettingsStore(std::shared_ptr<UserDefaults> defaults, QObject* parent)
    : QObject(parent), defaults_(std::move(defaults)),
      settings_(NotificationSettings::make(
          defaults_->boolValue(dueAlertsKey).value_or(true),
          defaults_->integerValue(dueAlertTimeKey).value_or(NotificationSettings::defaultAlertMinutes))) {}

void NotificationSettingsStore::setSettings(const NotificationSettings& settings) {
    // Must be worked out before the assignment, or the two would always be equal.
    const bool changed = settings != settings_;
    settings_ = settings;
    write();
    if (changed)
        emit settingsChanged();
}

// Unlike setSettings, the single-field setters signal even when the value is unchanged.
void NotificationSettingsStore::setDueAlertsEnabled(bool enabled) {
    settings_.dueAlertsEnabled = enabled;
    write();
    emit settingsChanged();
}

void NotificationSettingsStore::setDueAlertMinutes(qint64 minutes) {
    // Clamped before storing, so 2000 is kept and written as 1439.
    settings_.dueAlertMinutes = NotificationSettings::clampMinutes(minutes);
    write();
    emit settingsChanged();
}

void NotificationSettingsStore::write() {
    defaults_->set(dueAlertsKey, settings_.dueAlertsEnabled);
    defaults_->set(dueAlertTimeKey, settings_.dueAlertMinutes);
}

} // namespace vorlenk

#include "moc_NotificationSettingsStore.cpp"
