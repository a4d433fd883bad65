#pragma once

#include "VorlenkUI/Design/Appearance/ChromeInk.h"
#include "VorlenkUI/Design/Type/FontSpec.h"

#include <QColor>
#include <QPalette>

namespace vorlenk {

// The colours and fonts of the floating picker surface and of the controls and lists inside it. The
// surface follows the window's appearance: its ground is the palette's raised ground, always opaque so
// the list behind never shows through its text, and its strokes and washes are the palette's text ink at
// an opacity, so they read on a light ground and a dark one alike. Equal values with different roles
// (the border and the hover fill) stay separate names.
struct PickerSurfaceStyle {
    static QColor ground(const QPalette& palette) {
        QColor color = palette.color(QPalette::Active, QPalette::Base);
        color.setAlphaF(1);
        return color;
    }
    // The chrome's primary ink: the surface's text reads as the window's.
    static QColor ink(const QPalette& palette) { return SystemInks::resolve(ChromeInk::primary, palette); }
    static QColor stroke(const QPalette& palette) { return wash(palette, 0.12); }
    static QColor strongStroke(const QPalette& palette) { return wash(palette, 0.4); }
    static QColor hoverFill(const QPalette& palette) { return wash(palette, 0.12); }
    static QColor highlightFill(const QPalette& palette);
    static QColor fieldFill(const QPalette& palette) { return wash(palette, 0.08); }
    static QColor pressedFill(const QPalette& palette) { return wash(palette, 0.2); }
    static FontSpec tileIconFont() { return FontSpec::style(TextStyle::title2); }
    static FontSpec tileTitleFont() { return FontSpec::style(TextStyle::caption); }

    static constexpr double cornerRadius = 12;

    // A stronger border when the desktop asks for less transparency or more contrast.
    static bool opaque();
    static QColor border(const QPalette& palette, bool strong) {
        return strong ? strongStroke(palette) : stroke(palette);
    }

private:
    static QColor wash(const QPalette& palette, double opacity) {
        QColor color = ink(palette);
        color.setAlphaF(float(opacity));
        return color;
    }
};

} // namespace vorlenk
