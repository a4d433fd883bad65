/*
 * Derives each ink from the palette passed in and keeps no state, so a new palette takes effect at
 * the next call.
 */
#include "VorlenkUI/Design/Appearance/SystemInk.h"

namespace vorlenk {

QColor SystemInks::withOpacity(QColor color, double opacity) {
    // Multiplying keeps existing transparency: an alpha of 0.5 at opacity 0.26 becomes 0.13.
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QColor SystemInks::resolve(SystemInk ink, const QPalette& palette) {
    // The Active group is named explicitly, so inks do not vary with the palette's current group.
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    switch (ink) {
    case SystemInk::primary:
        return text;
    case SystemInk::secondary:
        return withOpacity(text, 0.55);
    case SystemInk::tertiary:
        return withOpacity(text, 0.26);
    case SystemInk::quaternary:
    case SystemInk::separator:
        return withOpacity(text, 0.1);
    case SystemInk::placeholder:
        return palette.color(QPalette::Active, QPalette::PlaceholderText);
    case SystemInk::accent:
        return palette.color(QPalette::Active, QPalette::Highlight);
    }
    // Reached only by a value outside the enum.
    return text;
}

} // namespace vorlenk
