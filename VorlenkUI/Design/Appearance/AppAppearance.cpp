#include "VorlenkUI/Design/Appearance/AppAppearance.h"

#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

QString toRaw(AppAppearance appearance) {
    switch (appearance) {
    case AppAppearance::system:
        return QStringLiteral("system");
    case AppAppearance::light:
        return QStringLiteral("light");
    case AppAppearance::dark:
        return QStringLiteral("dark");
    }
    return {};
}

std::optional<AppAppearance> appAppearanceFromRaw(QStringView raw) {
    for (const AppAppearance appearance : allAppAppearances) {
        if (raw == toRaw(appearance))
            return appearance;
    }
    return std::nullopt;
}

QString title(AppAppearance appearance) {
    switch (appearance) {
    case AppAppearance::system:
        return uiText("settings.appearance.system", "System");
    case AppAppearance::light:
        return uiText("settings.appearance.light", "Light");
    case AppAppearance::dark:
        return uiText("settings.appearance.dark", "Dark");
    }
    return {};
}

std::optional<AppAppearance> appearanceLaunchOverride(const LaunchArguments& arguments) {
    const std::optional<AppAppearance> value =
        arguments.valueAfter<AppAppearance>(QStringLiteral("--appearance"), appAppearanceFromRaw);
    if (value == AppAppearance::system)
        return std::nullopt;
    return value;
}

AppAppearance appliedAppearance(std::optional<AppAppearance> launchOverride, AppAppearance stored) {
    return launchOverride.value_or(stored);
}

} // namespace vorlenk
