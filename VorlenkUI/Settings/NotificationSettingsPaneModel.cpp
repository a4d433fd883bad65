/*
 * Feeds the Notifications pane from two sources: the alert switch and time live in the settings
 * store, while the permission is a copied number that the host replaces through setAuthorization.
 * A change in either ends in the one changed signal, so the bound values are read again. appeared
 * runs the host's refresh but takes no result from it; a new status has to come back through
 * setAuthorization.
 */
#include "VorlenkUI/Settings/NotificationSettingsPaneModel.h"

#include "VorlenkCore/Dates/DateTexts.h"
#include "VorlenkUI/Model/UiText.h"

#include <QTimeZone>
#include <algorithm>

namespace vorlenk {

NotificationSettingsPaneModel::NotificationSettingsPaneModel(NotificationSettingsStore& settings,
                                                             int authorization, Refresh refreshAuthorization,
                                                             std::function<void()> openSystemSettings,
                                                             QObject* parent)
    : QObject(parent), settings_(settings), authorization_(authorization),
      refreshAuthorization_(std::move(refreshAuthorization)),
      openSystemSettings_(std::move(openSystemSettings)) {
    connect(&settings_, &NotificationSettingsStore::settingsChanged, this,
            &NotificationSettingsPaneModel::changed);
}

void NotificationSettingsPaneModel::setAlertTime(int hour, int minute) {
    // Negative parts fall back one by one: (-1, 30) becomes 9:30, stored as 570. The sum is made
    // in qint64 so that a huge hour cannot overflow an int before the store limits it.
    const qint64 h = hour < 0 ? 9 : hour;
    const qint64 m = minute < 0 ? 0 : minute;
    // The store keeps the value within the day.
    settings_.setDueAlertMinutes(h * 60 + m);
}

void NotificationSettingsPaneModel::setAuthorization(int status) {
    if (status == authorization_)
        return;
    authorization_ = status;
    emit changed();
}

QString NotificationSettingsPaneModel::dueAlertsLabel() const {
    return uiText("settings.notifications.dueAlerts", "Due date alerts");
}

QString NotificationSettingsPaneModel::hourText(int hour) {
    // A fixed date in UTC has no clock change to skip an hour, and the clamp keeps the QTime
    // valid: 24 is shown as 23.
    const QDateTime at(QDate(2000, 1, 1), QTime(std::clamp(hour, 0, 23), 0), QTimeZone::utc());
    return DateTexts::instant(at, u"j", Calendar::utc(), QLocale());
}

int NotificationSettingsPaneModel::hourFromText(const QString& text) {
    const QString typed = text.simplified();
    // Texts are tried before numbers: on a 12-hour clock "3 pm" gives 15, while a bare "3" matches
    // no text and gives 3 below. Simplifying both sides lets special spaces in the region's text
    // match typed ones.
    for (int hour = 0; hour < 24; ++hour)
        if (hourText(hour).simplified().compare(typed, Qt::CaseInsensitive) == 0)
            return hour;
    bool ok = false;
    const int number = typed.toInt(&ok);
    return ok && number >= 0 && number < 24 ? number : -1;
}

QString NotificationSettingsPaneModel::alertTimeLabel() const {
    return uiText("settings.notifications.alertTime", "Alert time");
}

QString NotificationSettingsPaneModel::hint() const {
    return uiText(
        "settings.notifications.hint",
        "One notification per day with something due, at the alert time, plus each task's reminders at "
        "their time. A new reminder defaults to the alert time.");
}

QString NotificationSettingsPaneModel::permissionLabel() const {
    return uiText("settings.notifications.permission", "Permission");
}

QString NotificationSettingsPaneModel::deniedHint() const {
    return uiText(
        "settings.notifications.deniedHint",
        "Turn on notifications for Vorlenk in your desktop's settings to receive due alerts and reminders.");
}

QString NotificationSettingsPaneModel::openSettingsTitle() const {
    return uiText("settings.notifications.openSystemSettings", "Open System Settings\u2026");
}

QCoro::Task<> NotificationSettingsPaneModel::appeared() {
    if (!refreshAuthorization_)
        co_return;
    // The copy lives in the coroutine frame, so the callable and its captures last through the
    // wait even if the pane is destroyed meanwhile.
    Refresh refresh = refreshAuthorization_;
    QCoro::Task<> running = refresh();
    co_await std::move(running);
}

void NotificationSettingsPaneModel::openSystemSettings() {
    if (openSystemSettings_)
        openSystemSettings_();
}

} // namespace vorlenk

#include "moc_NotificationSettingsPaneModel.cpp"
