/*
 * Maps each reported limit on background sync to the sentence and the icon name that stand for it.
 * Both functions look at nothing but the limit passed in.
 */
#include "VorlenkUI/Settings/BackgroundSyncStatus.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString BackgroundSyncStatus::text(Limit limit) {
    switch (limit) {
    case Limit::refreshOff:
        return uiText("settings.backgroundSync.refreshOff",
                      "Background App Refresh is off for Vorlenk, so it syncs only when you open it.");
    case Limit::refreshRestricted:
        return uiText(
            "settings.backgroundSync.refreshRestricted",
            "Background App Refresh is restricted on this device, so Vorlenk syncs only when you open it.");
    case Limit::lowPowerMode:
        return uiText("settings.backgroundSync.lowPowerMode", "Low Power Mode is limiting background sync.");
    }
    // The cases cover every Limit, so only a value cast from outside the enum gets here, and it
    // gives an empty text.
    return {};
}

QString BackgroundSyncStatus::symbol(Limit limit) {
    return limit == Limit::lowPowerMode ? QStringLiteral("battery.25") : QStringLiteral("arrow.clockwise");
}

} // namespace vorlenk
