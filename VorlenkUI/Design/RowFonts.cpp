/*
 * Chooses row fonts from the row density and reading font current at the call, so a caller that
 * keeps a FontSpec must ask again when either changes.
 */
#include "VorlenkUI/Design/RowFonts.h"

#include "VorlenkUI/Design/ReadingFont.h"
#include "VorlenkUI/Design/RowDensity.h"

namespace vorlenk {

namespace {
FontSpec rowFont(double compact, double normal, FontWeight weight) {
    const double size = currentRowDensity() == RowDensity::compact ? compact : normal;
    if (currentReadingFont() == ReadingFont::openDyslexic)
        return ReadingFonts::dyslexicFont(TextStyle::body, size, weight);
    // Regular is passed as no weight, so the spec names a weight only when it differs from
    // regular.
    return FontSpec::system(size, weight == FontWeight::regular ? std::nullopt : std::optional(weight));
}
} // namespace

FontSpec RowFonts::rowTitle(FontWeight weight) {
    return rowFont(13, 14, weight);
}

FontSpec RowFonts::headerTitle() {
    return rowFont(12, 13, FontWeight::bold);
}

} // namespace vorlenk
