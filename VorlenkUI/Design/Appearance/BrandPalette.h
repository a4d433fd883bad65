#pragma once

#include <QColor>

namespace vorlenk {

// A colour with a light and a dark variant, chosen when drawn by the appearance drawn in.
struct DynamicColor {
    QColor light;
    QColor dark;

    QColor resolve(bool darkAppearance) const { return darkAppearance ? dark : light; }

    bool operator==(const DynamicColor&) const = default;
};

// The six brand colours of the welcome screen, the sign-in sheet and the brand mark.
struct BrandPalette {
    static DynamicColor paper();
    static DynamicColor card();
    static DynamicColor ink();
    static DynamicColor inkMuted();
    static DynamicColor rule();
    static DynamicColor accent();
};

} // namespace vorlenk
