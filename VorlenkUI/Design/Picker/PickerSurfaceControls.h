#pragma once

#include <QColor>
#include <QPalette>

namespace vorlenk {

// The state rules of the controls inside a picker surface. Each draws a rounded wash behind its label
// that follows press and hover (pressed wins); at rest the chip keeps a faint field fill and the flat
// row and tile are clear. Only the chip dims when disabled (to 0.4); none animates.
struct PickerSurfaceControls {
    enum class Kind { chip, flatRow, tile };

    static QColor fill(Kind kind, bool isPressed, bool isHovered, const QPalette& palette);
    static double opacity(Kind kind, bool isEnabled);

    // Paddings (horizontal, vertical) and corner radius of each kind; the tile's icon area is 26 high.
    static constexpr double chipPaddingH = 8, chipPaddingV = 4;
    static constexpr double flatPaddingH = 10, flatPaddingV = 6;
    static constexpr double tilePaddingH = 4, tilePaddingV = 6;
    static constexpr double cornerRadius = 6;
    static constexpr double tileIconHeight = 26;
    static constexpr double tileSpacing = 4;
    static constexpr double hairlineHeight = 1;
};

} // namespace vorlenk
