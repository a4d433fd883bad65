/*
 * Turns an appearance into a palette in two steps: isDark reduces the appearance and the desktop's
 * preference to an optional flag, and palette maps that flag to a fixed palette or hands back the
 * platform's. Both fixed palettes go through filled, which spreads eight colours over the roles of
 * each colour group.
 */
#include "VorlenkUI/Design/Appearance/AppearancePalette.h"

namespace vorlenk {

namespace {
// Every role, in every colour group, so nothing of the platform's palette shows through; disabled
// texts are the window text at reduced opacity.
QPalette filled(QColor window, QColor base, QColor alternate, QColor button, QColor text, QColor mid,
                QColor placeholder, QColor highlight) {
    QPalette p;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // A fresh copy for each group, so the reduced alpha stays within the disabled one.
        QColor ink = text;
        if (group == QPalette::Disabled)
            ink.setAlphaF(0.35f);
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, ink);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, alternate);
        p.setColor(group, QPalette::ToolTipBase, base);
        p.setColor(group, QPalette::ToolTipText, ink);
        p.setColor(group, QPalette::Text, ink);
        p.setColor(group, QPalette::Button, button);
        p.setColor(group, QPalette::ButtonText, ink);
        // White in both palettes, like HighlightedText below; neither takes the disabled fade.
        p.setColor(group, QPalette::BrightText, Qt::white);
        // lighter(130) multiplies the HSV value by 1.3: the dark palette's button, value 0x3D
        // (61), rises to about 79, while the light one's 0xF4 (244) would pass 255 and ends as
        // white.
        p.setColor(group, QPalette::Light, button.lighter(130));
        p.setColor(group, QPalette::Midlight, button.lighter(115));
        p.setColor(group, QPalette::Mid, mid);
        p.setColor(group, QPalette::Dark, mid.darker(130));
        p.setColor(group, QPalette::Shadow, Qt::black);
        p.setColor(group, QPalette::PlaceholderText, placeholder);
        // Only the inactive group is dimmed; the disabled one keeps the full highlight.
        // darker(115) divides the value by 1.15, so the light palette's 0xE5 (229) falls to about
        // 199.
        p.setColor(group, QPalette::Highlight,
                   group == QPalette::Inactive ? highlight.darker(115) : highlight);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, highlight);
        p.setColor(group, QPalette::LinkVisited, highlight.darker(120));
    }
    return p;
}
} // namespace

std::optional<bool> AppearancePalette::isDark(AppAppearance applied, std::optional<bool> desktopPrefersDark) {
    // Light and dark ignore the desktop; only system passes its preference on, none included.
    switch (applied) {
    case AppAppearance::light:
        return false;
    case AppAppearance::dark:
        return true;
    case AppAppearance::system:
        return desktopPrefersDark;
    }
    return std::nullopt;
}

QPalette AppearancePalette::light() {
    // The order is window, base, alternate, button, text, mid, placeholder, highlight. All are
    // QColor, so two swapped arguments would still compile.
    return filled(QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xFF, 0xFF), QColor(0xF4, 0xF4, 0xF6),
                  QColor(0xF2, 0xF2, 0xF4), QColor(0x1D, 0x1D, 0x1F), QColor(0xC8, 0xC8, 0xCC),
                  QColor(0x8E, 0x8E, 0x93), QColor(0x2F, 0x7A, 0xE5));
}

QPalette AppearancePalette::dark() {
    // Base is lighter than the window here (0x2A against 0x1E), whereas the light palette uses
    // white for both.
    return filled(QColor(0x1E, 0x1E, 0x20), QColor(0x2A, 0x2A, 0x2D), QColor(0x26, 0x26, 0x29),
                  QColor(0x3A, 0x3A, 0x3D), QColor(0xEC, 0xEC, 0xEE), QColor(0x4A, 0x4A, 0x4E),
                  QColor(0x8E, 0x8E, 0x93), QColor(0x3D, 0x8B, 0xFD));
}

QPalette AppearancePalette::palette(std::optional<bool> dark, const QPalette& platform) {
    if (!dark)
        return platform;
    // The parameter hides the function of the same name, so dark() needs the class name in front.
    return *dark ? AppearancePalette::dark() : light();
}

} // namespace vorlenk
