#pragma once

#include <QColor>
#include <QPalette>

namespace vorlenk {

// The desktop's named inks, resolved from a window's palette when drawn, so a change between light and
// dark recolours without rebuilding anything. The graded label inks are the window text at falling
// opacities; the accent is the palette's highlight.
enum class SystemInk { primary, secondary, tertiary, quaternary, placeholder, accent, separator };

struct SystemInks {
    // primary: window text; secondary, tertiary, quaternary: window text at 0.55, 0.26, 0.1;
    // placeholder: the palette's placeholder text; accent: highlight; separator: window text at 0.1.
    static QColor resolve(SystemInk ink, const QPalette& palette);
    // `color` at `opacity` × its own alpha.
    static QColor withOpacity(QColor color, double opacity);
};

} // namespace vorlenk
