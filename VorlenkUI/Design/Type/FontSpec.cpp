/*
 * Builds font specs from text styles and turns a spec into a QFont, sized in points or in pixels.
 */
#include "VorlenkUI/Design/Type/FontSpec.h"

namespace vorlenk {

FontSpec FontSpec::style(TextStyle style, std::optional<FontWeight> weight) {
    // A regular style leaves the weight unset, so toFont keeps the default font's weight.
    if (!weight && TextStyles::weight(style) != FontWeight::regular)
        weight = TextStyles::weight(style);
    return {std::nullopt, TextStyles::pointSize(style), weight, style, false};
}

QFont FontSpec::toFont() const {
    QFont font;
    if (face) {
        // The family ends at the first dash; a name without one is used whole.
        const qsizetype dash = face->indexOf(u'-');
        font.setFamily(dash < 0 ? *face : face->left(dash));
        font.setWeight(face->endsWith(QLatin1String("-Bold")) ? QFont::Bold : QFont::Normal);
    } else if (weight) {
        font.setWeight(toQtWeight(*weight));
    }
    font.setPointSizeF(pointSize);
    // Qt 6.4 cannot ask for tabular figures; the desktop's interface fonts draw digits at equal widths.
    return font;
}

QFont FontSpec::toPixelFont() const {
    QFont font = toFont();
    // Setting a pixel size replaces the point size; 8.5 rounds to 9.
    font.setPixelSize(qRound(pointSize));
    return font;
}

} // namespace vorlenk
