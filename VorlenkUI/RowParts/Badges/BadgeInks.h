#pragma once

#include "VorlenkUI/RowParts/Badges/BadgeTint.h"

#include <QColor>
#include <QPalette>

namespace vorlenk {

// The colours of the badge inks in a window's palette: the graded label ink for secondary, the
// highlight for accent, and a red and a green that read on light and on dark windows alike.
struct BadgeInks {
    static bool isDark(const QPalette& palette) { return palette.color(QPalette::Window).lightnessF() < 0.5; }
    static QColor resolve(BadgeTint tint, const QPalette& palette);
};

} // namespace vorlenk
