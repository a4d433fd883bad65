/*
 * Converts the appearance to and from its stored text, names it for display and settles which
 * appearance a run uses. One table serves both directions of the raw text, so whatever toRaw gives
 * for a listed value can be read back.
 */
#include "VorlenkUI/Design/Appearance/AppAppearance.h"

#include "Platform/Util/RawTable.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

constexpr RawTable<AppAppearance, 3> appAppearanceTexts{{
    {AppAppearance::system, u"system"},
    {AppAppearance::light, u"light"},
    {AppAppearance::dark, u"dark"},
}};

} // namespace

QString toRaw(AppAppearance appearance) {
    return rawOf(appAppearanceTexts, appearance);
}

std::optional<AppAppearance> appAppearanceFromRaw(QStringView raw) {
    return fromRawOf(appAppearanceTexts, raw);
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
    // Reached only by a value outside the three enumerators.
    return {};
}

std::optional<AppAppearance> appearanceLaunchOverride(const LaunchArguments& arguments) {
    const std::optional<AppAppearance> value =
        arguments.valueAfter<AppAppearance>(QStringLiteral("--appearance"), appAppearanceFromRaw);
    // An explicit "system" parses but counts as no override: with dark stored, "--appearance
    // system" still runs dark. A missing value compares unequal here and is returned as none
    // below.
    if (value == AppAppearance::system)
        return std::nullopt;
    return value;
}

AppAppearance appliedAppearance(std::optional<AppAppearance> launchOverride, AppAppearance stored) {
    return launchOverride.value_or(stored);
}

} // namespace vorlenk
