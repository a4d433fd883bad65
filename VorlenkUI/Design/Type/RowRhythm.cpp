/*
 * Adds up row heights and indents from one line height that both share, so a change to it moves
 * both.
 */
#include "VorlenkUI/Design/Type/RowRhythm.h"

namespace vorlenk {

namespace {
double lineHeight(RowDensity density) {
    return density == RowDensity::compact ? 18 : 20;
}
} // namespace

double RowRhythm::rowHeight(RowDensity density) {
    const double padding = density == RowDensity::compact ? 4 : 10;
    // Normal density: 20 + 10 + 8 = 38.
    return lineHeight(density) + padding + 8;
}

double RowRhythm::indentWidth(RowDensity density) {
    const double gap = density == RowDensity::compact ? 8 : 10;
    return lineHeight(density) + gap;
}

} // namespace vorlenk
