#pragma once

#include "Platform/Process/LaunchArguments.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>

namespace vorlenk {

// The application's appearance: follow the desktop, always light, always dark. Stored as "system",
// "light", "dark"; listed in this order, the order of the Settings picker.
enum class AppAppearance { system, light, dark };

inline constexpr std::array<AppAppearance, 3> allAppAppearances{AppAppearance::system, AppAppearance::light,
                                                                AppAppearance::dark};

QString toRaw(AppAppearance appearance);
// Exact, case-sensitive match of a raw text.
std::optional<AppAppearance> appAppearanceFromRaw(QStringView raw);
// "System", "Light", "Dark", localised.
QString title(AppAppearance appearance);

// The appearance a run is held to by "--appearance light" or "--appearance dark"; none for "system",
// any other value or no such argument. It outranks the stored preference for the whole run.
std::optional<AppAppearance> appearanceLaunchOverride(const LaunchArguments& arguments);
// What the shell applies: the launch override when there is one, else the stored preference.
AppAppearance appliedAppearance(std::optional<AppAppearance> launchOverride, AppAppearance stored);

} // namespace vorlenk
