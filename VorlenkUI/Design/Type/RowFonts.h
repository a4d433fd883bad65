#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"
#include "VorlenkUI/Design/Type/FontSpec.h"

namespace vorlenk {

// The fonts of list rows, by the current row density and reading font: titles at 14 points (13
// compact), header rows bold at 13 (12 compact). Under OpenDyslexic they become its faces at 0.9 of
// that size, following the body style; otherwise the system font at a fixed size.
struct RowFonts {
    static FontSpec rowTitle(FontWeight weight = FontWeight::regular);
    // The title of a task row that shows subtask progress.
    static FontSpec rowTitleMedium() { return rowTitle(FontWeight::medium); }
    static FontSpec headerTitle();
    // The same under a given density, for rows built for it.
    static FontSpec rowTitle(RowDensity density, FontWeight weight);
    static FontSpec headerTitle(RowDensity density);
};

} // namespace vorlenk
