#pragma once

#include <QColor>
#include <QRectF>

namespace vorlenk {

// The card that grows behind an opening inline editor: a rounded (8 point), bordered panel with a wide
// shadow and a tight near shadow right under it. It fades in faster than the editor opens (fully shown
// from two thirds of the openness), casts its shadows only when the editor lifts, and takes its colours
// from the desktop's palette for the light or the dark appearance. Pure values; the editor view draws
// them.
struct EditorCardLayer {
    static constexpr double cornerRadius = 8;
    static constexpr double borderWidth = 1;

    // One shadow at full strength: blur radius, vertical offset, how far its shape is inset, and its
    // opacity in the light and the dark appearance.
    struct Shadow {
        double radius = 0;
        double offset = 0;
        double spread = 0;
        float light = 0;
        float dark = 0;

        bool operator==(const Shadow&) const = default;
    };
    static Shadow card() { return {3, 2, 1, 0.18F, 0.5F}; }
    static Shadow nearShadow() { return {1.5, 1, 0, 0.08F, 0.35F}; }

    struct Palette {
        QColor background;
        QColor border;
        QColor shadow;
    };
    // From the palette's base, accent, separator and window colours; an invalid colour falls back to
    // white, blue, gray and black.
    static Palette palette(bool dark, QColor base, QColor accent, QColor separator, QColor window);
    // a moved towards b by the fraction, every channel alpha included.
    static QColor blend(const QColor& a, const QColor& b, double fraction);

    // The card and its shadows show faster than the editor opens.
    static double fade(double openness);
    static double shadowOpacity(const Shadow& shadow, bool dark) { return dark ? shadow.dark : shadow.light; }
    // Direction +1 casts the shadow down the screen.
    static double shadowRadius(const Shadow& shadow, double openness, double lift);
    static double shadowOffset(const Shadow& shadow, double openness, double lift, double direction = 1);
    // The shadow's shape: the card's bounds inset by the spread, with the corners shrunk alike.
    static QRectF shadowRect(const Shadow& shadow, const QRectF& card);
    static double shadowCornerRadius(const Shadow& shadow);
};

} // namespace vorlenk
