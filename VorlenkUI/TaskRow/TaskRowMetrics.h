#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"

namespace vorlenk {

// The lengths of a task row at one row density, in points. They agree with the design system: one
// subtask indent is ring + spacing, and an unmeasured row is ring + twice the padding + 8.
struct TaskRowMetrics {
    double spacing = 10;
    double verticalPadding = 5;
    double ringDiameter = 20;
    double titleFontSize = 14;
    // The away chip, the subtask badge and the notes glyph.
    double chipFontSize = 11;

    static TaskRowMetrics of(RowDensity density);

    bool operator==(const TaskRowMetrics&) const = default;
};

} // namespace vorlenk
