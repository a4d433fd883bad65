#pragma once

#include "VorlenkUI/Design/Appearance/AppAppearance.h"

#include <QPalette>
#include <optional>

namespace vorlenk {

// The palettes behind the appearance preference. Light and dark are fixed palettes whose roles every
// view and colour rule reads; System follows the desktop's colour-scheme preference and, while the
// desktop states none, keeps the palette the platform gave the application.
struct AppearancePalette {
    // True for dark windows, false for light ones; none when System meets no desktop preference.
    static std::optional<bool> isDark(AppAppearance applied, std::optional<bool> desktopPrefersDark);
    static QPalette light();
    static QPalette dark();
    // The palette for `dark` (light, dark), or `platform` when it is none.
    static QPalette palette(std::optional<bool> dark, const QPalette& platform);
};

} // namespace vorlenk
