/*
 * Flattens a translucent ink onto its ground in gamma-encoded sRGB, then linearises the result to
 * compare luminances.
 */
#include "support/Contrast.h"

#include <algorithm>
#include <cmath>

namespace vorlenk::test {

QColor over(const QColor& top, const QColor& under) {
    const QColor a = top.toRgb(), b = under.toRgb();
    const double alpha = a.alphaF();
    // Black at alpha 0.5 over white gives 0 * 0.5 + 1 * 0.5 = 0.5 in each channel.
    const auto mix = [alpha](double ink, double ground) { return float(ink * alpha + ground * (1 - alpha)); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()));
}

double luminance(const QColor& color) {
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrast(const QColor& ink, const QColor& ground) {
    const double a = luminance(over(ink, ground)), b = luminance(ground);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace vorlenk::test
