#pragma once

#include "VorlenkUI/Design/Type/FontSpec.h"

#include <QColor>
#include <QPalette>

namespace vorlenk {

// The colours and fonts of the floating picker surface and of the controls and lists inside it. The
// surface is always dark, so most are white or black at an opacity. Equal values with different roles
// (the border and the hover fill) stay separate names.
struct PickerSurfaceStyle {
    static QColor tint() { return QColor::fromRgbF(0, 0, 0, 0.35f); }
    static QColor opaqueFill() { return QColor::fromRgbF(0.04f, 0.04f, 0.04f, 1); }
    static QColor stroke() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    static QColor strongStroke() { return QColor::fromRgbF(1, 1, 1, 0.4f); }
    static QColor hoverFill() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    static QColor highlightFill(const QPalette& palette);
    static QColor fieldFill() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor pressedFill() { return QColor::fromRgbF(1, 1, 1, 0.2f); }
    static FontSpec tileIconFont() { return FontSpec::style(TextStyle::title2); }
    static FontSpec tileTitleFont() { return FontSpec::style(TextStyle::caption); }

    // The plain dark ground the translucent tint lies on, where the desktop offers no blurred material.
    static QColor material() { return QColor::fromRgbF(0.17f, 0.17f, 0.18f, 0.97f); }

    static constexpr double cornerRadius = 12;

    // The surface's ground and border: opaque when the desktop asks for less transparency or more
    // contrast, translucent otherwise.
    static bool opaque();
    static QColor background(bool opaque) { return opaque ? opaqueFill() : tint(); }
    static QColor border(bool opaque) { return opaque ? strongStroke() : stroke(); }
};

} // namespace vorlenk
