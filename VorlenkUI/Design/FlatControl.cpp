/*
 * Computes the size, inks and wash of a borderless control from its title and state. appearance()
 * names the inks and opacities without a palette; foregroundColor() and surfaceColor() then turn
 * those names into colours for the palette in use.
 */
#include "VorlenkUI/Design/FlatControl.h"

#include "VorlenkUI/Design/Type/ChromeType.h"

#include <QFontMetricsF>
#include <cmath>

namespace vorlenk {

QFont FlatControl::titleFont() {
    return ChromeType::control().toPixelFont();
}

double FlatControl::glyphSize() {
    return titleFont().pixelSize();
}

double FlatControl::titleWidth(const QString& title) {
    return title.isEmpty() ? 0 : std::ceil(QFontMetricsF(titleFont()).horizontalAdvance(title));
}

double FlatControl::naturalWidth(const QString& title, bool glyph) {
    // The spacing counts only when both parts are drawn. A glyph of 13 and a title 30 wide give 13
    // + 4 + 30 = 47, and 61 with the padding of 7 on both sides.
    const double drawn = glyph && !title.isEmpty() ? glyphSize() + glyphSpacing + titleWidth(title)
                         : glyph                   ? glyphSize()
                                                   : titleWidth(title);
    return 2 * horizontalPadding + drawn;
}

FlatControl::Appearance FlatControl::appearance(Role role, bool isOn, bool isPressed, bool isHovered,
                                                bool isEnabled) {
    const Foreground resting = role == Role::plain    ? Foreground::secondary
                               : role == Role::select ? Foreground::primary
                                                      : Foreground::accent;
    // Comes before the isOn test, so a disabled control that is on shows its resting ink and no
    // accent wash.
    if (!isEnabled)
        return {resting, std::nullopt, 0.45};
    // The role plays no part once the control is on.
    if (isOn) {
        const double wash = isPressed ? 0.28 : isHovered ? 0.22 : 0.15;
        return {Foreground::accent, Surface{Surface::Kind::accent, wash}, 1};
    }
    if (!isPressed && !isHovered)
        return {resting, std::nullopt, 1};
    // Only plain changes its ink on touch, from secondary to primary; the other two keep their
    // resting ink.
    const Foreground touched = role == Role::action ? Foreground::accent : Foreground::primary;
    return {touched, Surface{Surface::Kind::neutral, isPressed ? 0.12 : 0.07}, 1};
}

QColor FlatControl::foregroundColor(Foreground foreground, const QPalette& palette) {
    switch (foreground) {
    case Foreground::tertiary:
        return SystemInks::resolve(SystemInk::tertiary, palette);
    case Foreground::secondary:
        return SystemInks::resolve(SystemInk::secondary, palette);
    case Foreground::primary:
        return SystemInks::resolve(SystemInk::primary, palette);
    case Foreground::accent:
        return SystemInks::resolve(SystemInk::accent, palette);
    }
    // Reached only by a value outside the enum; the colour is then invalid.
    return {};
}

QColor FlatControl::surfaceColor(const std::optional<Surface>& surface, const QPalette& palette) {
    if (!surface)
        return Qt::transparent;
    const SystemInk ink = surface->kind == Surface::Kind::accent ? SystemInk::accent : SystemInk::primary;
    return SystemInks::withOpacity(SystemInks::resolve(ink, palette), surface->opacity);
}

} // namespace vorlenk
