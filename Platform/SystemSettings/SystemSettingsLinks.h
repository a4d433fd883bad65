#pragma once

#include <QString>

namespace vorlenk {

// Links into the system settings' pane for notifications, or the privacy of reminders and calendars.
// Linux desktops share no addresses for their settings panes, so this one says it is unavailable and
// opens nothing; the settings panes show no such link.
class SystemSettingsLinks {
public:
    enum class Pane { notifications, remindersPrivacy, calendarsPrivacy };

    bool isAvailable() const { return false; }
    // Why it is unavailable, for the log.
    QString unavailableReason() const {
        return QStringLiteral("desktop settings panes have no shared addresses");
    }
    // Opens the pane; false, as there is nothing to open.
    bool open(Pane pane) const {
        Q_UNUSED(pane);
        return false;
    }
};

} // namespace vorlenk
