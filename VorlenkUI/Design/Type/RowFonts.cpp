/*
 * Turns a row density and the current reading font into the font of a list row. The overloads
 * without a density read the current one and pass it on, and titles and headers alike end in one
 * helper that picks the size first and the face after it.
 */
#include "VorlenkUI/Design/Type/RowFonts.h"

#include "VorlenkUI/Design/Appearance/ReadingFont.h"
#include "VorlenkUI/Design/Appearance/RowDensity.h"

namespace vorlenk {

namespace {
FontSpec rowFont(RowDensity density, double compact, double normal, FontWeight weight) {
    const double size = density == RowDensity::compact ? compact : normal;
    // The reading font is the current one even when the caller gives the density.
    if (currentReadingFont() == ReadingFont::openDyslexic)
        return ReadingFonts::dyslexicFont(TextStyle::body, size, weight);
    // Regular is passed on as no weight at all.
    return FontSpec::system(size, weight == FontWeight::regular ? std::nullopt : std::optional(weight));
}
} // namespace

FontSpec RowFonts::rowTitle(FontWeight weight) {
    return rowTitle(currentRowDensity(), weight);
}

FontSpec RowFonts::headerTitle() {
    return headerTitle(currentRowDensity());
}

FontSpec RowFonts::rowTitle(RowDensity density, FontWeight weight) {
    return rowFont(density, 13, 14, weight);
}

FontSpec RowFonts::headerTitle(RowDensity density) {
    return rowFont(density, 12, 13, FontWeight::bold);
}

} // namespace vorlenk
