/*
 * Gives each brand colour as a fixed light and dark pair, leaving the choice to
 * DynamicColor::resolve.
 */
#include "VorlenkUI/Design/Appearance/BrandPalette.h"

namespace vorlenk {

namespace {
// fromRgb ignores the alpha bits and makes an opaque colour, so six-digit values are enough. The
// light variant comes first.
DynamicColor pair(QRgb light, QRgb dark) {
    return {QColor::fromRgb(light), QColor::fromRgb(dark)};
}
} // namespace

DynamicColor BrandPalette::paper() {
    return pair(0xFBFAF8, 0x0F1012);
}

DynamicColor BrandPalette::card() {
    return pair(0xFFFFFF, 0x1A1C20);
}

DynamicColor BrandPalette::ink() {
    return pair(0x17181B, 0xECEEF1);
}

DynamicColor BrandPalette::inkMuted() {
    return pair(0x494E57, 0xAEB3BC);
}

DynamicColor BrandPalette::rule() {
    return pair(0xE5E2DC, 0x2A2D33);
}

DynamicColor BrandPalette::accent() {
    return pair(0xB4402F, 0xEA6B55);
}

} // namespace vorlenk
