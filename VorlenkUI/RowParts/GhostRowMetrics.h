/*
 * Picks the sizes of a projected row for a density: the field defaults serve every density but
 * compact.
 */
#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"

namespace vorlenk {

// The sizes of a projected occurrence row by row density, in points.
struct GhostRowMetrics {
    double verticalPadding = 5;
    double spacing = 10;
    double ringColumn = 20;
    double titleSize = 14;
    double glyphSize = 11;

    static constexpr double textSpacing = 1;
    static constexpr double titleSpacing = 6;
    static constexpr double spacerMinimum = 8;
    static constexpr double mainOpacity = 0.55;
    static constexpr double controlSpacing = 6;

    static GhostRowMetrics of(RowDensity density) {
        // The values follow the order of the fields, so compact has padding 2, spacing 8, ring
        // column 18, title 13 and glyph 10.
        if (density == RowDensity::compact)
            return {2, 8, 18, 13, 10};
        return {};
    }

    bool operator==(const GhostRowMetrics&) const = default;
};

} // namespace vorlenk
