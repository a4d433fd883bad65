/*
 * Picks one of two fixed sets of lengths, written in field order.
 */
#include "VorlenkUI/TaskRow/TaskRowMetrics.h"

namespace vorlenk {

TaskRowMetrics TaskRowMetrics::of(RowDensity density) {
    if (density == RowDensity::compact)
        return {8, 2, 18, 13, 10};
    return {10, 5, 20, 14, 11};
}

} // namespace vorlenk
