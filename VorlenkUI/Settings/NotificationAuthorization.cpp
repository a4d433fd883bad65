/*
 * Maps a raw notification status number to the wording the settings pane shows for it, with one
 * text key per known status.
 */
#include "VorlenkUI/Settings/NotificationAuthorization.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString NotificationAuthorization::text(int status) {
    switch (status) {
    case notDetermined:
        return uiText("settings.notifications.status.notDetermined", "Not asked yet");
    case denied:
        return uiText("settings.notifications.status.denied", "Not allowed");
    case authorized:
        return uiText("settings.notifications.status.authorized", "Allowed");
    case provisional:
        return uiText("settings.notifications.status.provisional", "Delivered quietly");
    case ephemeral:
        return uiText("settings.notifications.status.ephemeral", "Temporary");
    // The parameter is an int, so numbers outside the enum, such as unknown (-1), can arrive and
    // end here.
    default:
        return uiText("settings.notifications.status.unknown", "Unknown");
    }
}

} // namespace vorlenk
