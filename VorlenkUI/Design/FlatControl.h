#pragma once

#include "VorlenkUI/Design/Appearance/SystemInk.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

namespace vorlenk {

// The one look of the borderless buttons, toggles and pull-down buttons of bars and headers: only an
// ink at rest, a faint rounded wash on hover and press, an accent wash when on, dimmed when disabled.
struct FlatControl {
    // plain: quiet, secondary at rest; select: shows a choice, always primary; action: always accent.
    enum class Role { plain, select, action };
    enum class Foreground { tertiary, secondary, primary, accent };

    // A wash: the primary ink (neutral) or the accent at an opacity.
    struct Surface {
        enum class Kind { neutral, accent };
        Kind kind;
        double opacity;

        bool operator==(const Surface&) const = default;
    };

    struct Appearance {
        Foreground foreground;
        std::optional<Surface> surface;
        double opacity;

        bool operator==(const Appearance&) const = default;
    };

    // Padding around the label (7 leading and trailing, 3 top and bottom) and the wash's corner radius;
    // the whole rounded area takes clicks and hover.
    static constexpr double horizontalPadding = 7;
    static constexpr double verticalPadding = 3;
    static constexpr double cornerRadius = 6;
    // Between the glyph and the title.
    static constexpr double glyphSpacing = 4;

    // The title's font (the chrome's control font, in the views' points) and the glyph's side, which is
    // the font's size.
    static QFont titleFont();
    static double glyphSize();
    // How wide the title is drawn, rounded up to a whole point.
    static double titleWidth(const QString& title);
    // The whole control with its padding: the glyph when `glyph`, then the title unless it is empty.
    static double naturalWidth(const QString& title, bool glyph);

    // Disabled wins over everything, then on; pressed wins over hovered.
    static Appearance appearance(Role role, bool isOn, bool isPressed, bool isHovered, bool isEnabled);

    static QColor foregroundColor(Foreground foreground, const QPalette& palette);
    // Clear without a surface.
    static QColor surfaceColor(const std::optional<Surface>& surface, const QPalette& palette);
};

} // namespace vorlenk
