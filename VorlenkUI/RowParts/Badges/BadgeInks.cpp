/*
 * Two inks, secondary and accent, come from SystemInks, while red and green are fixed pairs chosen
 * by isDark, the first colour of each pair for dark windows.
 */
#include "VorlenkUI/RowParts/Badges/BadgeInks.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"

namespace vorlenk {

QColor BadgeInks::resolve(BadgeTint tint, const QPalette& palette) {
    switch (tint) {
    case BadgeTint::secondary:
        return SystemInks::resolve(SystemInk::secondary, palette);
    case BadgeTint::accent:
        return SystemInks::resolve(SystemInk::accent, palette);
    case BadgeTint::red:
        return isDark(palette) ? QColor(0xFF, 0x45, 0x3A) : QColor(0xE0, 0x2E, 0x24);
    case BadgeTint::green:
        return isDark(palette) ? QColor(0x32, 0xD7, 0x4B) : QColor(0x1E, 0x9E, 0x3A);
    }
    // Reached only by a tint outside the four enumerators.
    return SystemInks::resolve(SystemInk::secondary, palette);
}

} // namespace vorlenk
