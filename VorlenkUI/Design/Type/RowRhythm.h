#pragma once

#include "VorlenkUI/Design/Appearance/RowDensity.h"

namespace vorlenk {

// Row lengths that follow the row density, and the rhythm a row layout may carry (44 and 44 unless a
// layout sets another; the desktop sets none).
struct RowRhythm {
    double base = 44;
    double taskRow = 44;

    // The height assumed for a task row that has not been measured: line height + vertical padding + 8,
    // 30 compact, 38 normal.
    static double rowHeight(RowDensity density);
    // The indent of a subtask under its parent, also the step of drop gaps and drag depths: line height
    // + gap, 26 compact, 30 normal.
    static double indentWidth(RowDensity density);

    bool operator==(const RowRhythm&) const = default;
};

} // namespace vorlenk
