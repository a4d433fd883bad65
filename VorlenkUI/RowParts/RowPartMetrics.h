#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"

namespace vorlenk {

// The sizes the small parts of a row share: badge and chip texts and icons at 11 points, 10 in the
// compact density.
struct RowPartMetrics {
    static double smallFontSize(RowDensity density) { return density == RowDensity::compact ? 10 : 11; }
    static double smallFontSize() { return smallFontSize(currentRowDensity()); }
};

} // namespace vorlenk
