/*
 * Builds the finished look of a tag chip as plain values from the tag, the palette and the flags
 * passed in. make() blends colours through mixPerceptual(), which converts both to OKLab, moves
 * along the straight line between them and converts back. The result follows nothing afterwards,
 * so a change of palette, density, contrast or completion needs a new make().
 */
#include "VorlenkUI/RowParts/TagChipStyle.h"

#include "VorlenkUI/Design/Appearance/SystemInk.h"
#include "VorlenkUI/Design/HexColor.h"
#include "VorlenkUI/Design/TagColors.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/RowParts/RowPartMetrics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlenk {

namespace {

// Undoes the sRGB curve, because the OKLab matrices expect linear light. Near black the curve is a
// straight line: 0.04 becomes 0.04 / 12.92, about 0.0031.
double toLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double toGamma(double c) {
    // A mix in OKLab can land slightly outside the sRGB range, so the channel is cut to 0 to 1
    // before it is encoded.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

std::array<double, 3> toOklab(const QColor& color) {
    const double r = toLinear(color.redF()), g = toLinear(color.greenF()), b = toLinear(color.blueF());
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

QColor fromOklab(const std::array<double, 3>& lab, double alpha) {
    // Cubing undoes the cube roots of toOklab(), and both matrices here are inverses of the ones
    // there, so the constants of the two functions must change together.
    const double l = std::pow(lab[0] + 0.3963377774 * lab[1] + 0.2158037573 * lab[2], 3);
    const double m = std::pow(lab[0] - 0.1055613458 * lab[1] - 0.0638541728 * lab[2], 3);
    const double s = std::pow(lab[0] - 0.0894841775 * lab[1] - 1.2914855480 * lab[2], 3);
    return QColor::fromRgbF(float(toGamma(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s)),
                            float(toGamma(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s)),
                            float(toGamma(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)),
                            float(alpha));
}

} // namespace

// A fraction of 0 gives a, and 1 gives b's colour with a's alpha. The alpha of b is never read, so
// a see-through b has to be flattened by the caller first.
QColor TagChipStyle::mixPerceptual(const QColor& a, const QColor& b, double fraction) {
    const std::array<double, 3> from = toOklab(a), to = toOklab(b);
    std::array<double, 3> mixed{};
    for (size_t i = 0; i < 3; ++i)
        mixed[i] = from[i] + (to[i] - from[i]) * fraction;
    return fromOklab(mixed, a.alphaF());
}

TagChipStyle TagChipStyle::make(const Tag& tag, bool isCompleted, bool removable, bool increasedContrast,
                                const QPalette& palette) {
    TagChipStyle style;
    style.name = tag.name;
    style.base = TagColors::color(tag);
    // The ink is flattened onto the window before mixing, so the graded label inks mix as they look.
    const QColor ink =
        SystemInks::resolve(increasedContrast ? SystemInk::primary : SystemInk::secondary, palette);
    const QColor window = palette.color(QPalette::Window);
    // The ink's alpha serves as the fraction: an ink at 0.6 lands six tenths of the way from the
    // window to the opaque ink colour.
    const QColor flatInk = mixPerceptual(window, QColor(ink.red(), ink.green(), ink.blue()), ink.alphaF());
    style.restingText = mixPerceptual(style.base, flatInk, 0.5);
    // A tag without a hex colour has its hover text chosen against this fallback.
    const QString hex = TagColors::colorHex(tag).value_or(QStringLiteral("#6B7280"));
    style.hoverText = HexColor::resolve(HexColor::readableText(hex), palette);
    style.restingFill = SystemInks::withOpacity(style.base, increasedContrast ? 0.2 : 0.1);
    style.hoverFill = style.base;
    style.opacity = isCompleted ? 0.5 : 1;
    style.fontSize = RowPartMetrics::smallFontSize();
    style.removable = removable;
    style.label = uiText("chip.tag", "Tag %@").replace(QStringLiteral("%@"), tag.name);
    style.removeLabel = uiText("chip.remove", "Remove %@").replace(QStringLiteral("%@"), tag.name);
    return style;
}

// The compiler does not tie these keys to the fields, so a new or renamed field needs its entry
// changed here by hand.
QVariantMap TagChipStyle::toVariant() const {
    return {{QStringLiteral("name"), name},
            {QStringLiteral("base"), base},
            {QStringLiteral("restingText"), restingText},
            {QStringLiteral("hoverText"), hoverText},
            {QStringLiteral("restingFill"), restingFill},
            {QStringLiteral("hoverFill"), hoverFill},
            {QStringLiteral("opacity"), opacity},
            {QStringLiteral("fontSize"), fontSize},
            {QStringLiteral("removable"), removable},
            {QStringLiteral("label"), label},
            {QStringLiteral("removeLabel"), removeLabel}};
}

} // namespace vorlenk
