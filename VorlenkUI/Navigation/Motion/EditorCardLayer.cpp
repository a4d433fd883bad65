/*
 * Computes the colours, fade and shadow geometry of the editor card from its arguments alone,
 * holding no state. Openness drives the fade, which in turn scales the shadow's blur and offset,
 * so the shadow grows with the card.
 */
#include "VorlenkUI/Navigation/Motion/EditorCardLayer.h"

#include <algorithm>

namespace vorlenk {

// Fraction 0 gives a and 1 gives b; the clamp keeps each channel in the range that fromRgbF
// accepts.
QColor EditorCardLayer::blend(const QColor& a, const QColor& b, double fraction) {
    const QColor from = a.toRgb();
    const QColor to = b.toRgb();
    const auto mix = [fraction](float x, float y) {
        return std::clamp(x + float((y - x) * fraction), 0.0F, 1.0F);
    };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
}

EditorCardLayer::Palette EditorCardLayer::palette(bool dark, QColor base, QColor accent, QColor separator,
                                                  QColor window) {
    const QColor black(Qt::black);
    if (!base.isValid())
        base = Qt::white;
    if (!accent.isValid())
        accent = QColor(0, 122, 255);
    if (!separator.isValid())
        separator = Qt::gray;
    if (!window.isValid())
        window = black;
    // The separator's alpha becomes the blend weight, so its own alpha is set to 1 first or it
    // would count twice. Black at alpha 0.2 over white gives 0.8 grey, which then moves a quarter
    // of the way to the accent.
    QColor opaqueSeparator = separator.toRgb();
    opaqueSeparator.setAlphaF(1);
    const QColor border = blend(blend(base, opaqueSeparator, separator.alphaF()), accent, 0.25);
    const QColor shadow = dark ? blend(blend(window, black, 0.3), accent, 0.25) : blend(black, accent, 0.45);
    return {base.toRgb(), border, shadow};
}

double EditorCardLayer::fade(double openness) {
    return std::min(1.0, 1.5 * openness);
}

// At openness 0.5 and lift 1 the card's radius of 3 becomes 0.75 * 3 = 2.25.
double EditorCardLayer::shadowRadius(const Shadow& shadow, double openness, double lift) {
    return fade(openness) * lift * shadow.radius;
}

double EditorCardLayer::shadowOffset(const Shadow& shadow, double openness, double lift, double direction) {
    return fade(openness) * lift * shadow.offset * direction;
}

QRectF EditorCardLayer::shadowRect(const Shadow& shadow, const QRectF& card) {
    return card.adjusted(shadow.spread, shadow.spread, -shadow.spread, -shadow.spread);
}

double EditorCardLayer::shadowCornerRadius(const Shadow& shadow) {
    return std::max(0.0, cornerRadius - shadow.spread);
}

} // namespace vorlenk
