#pragma once

#include <QtGlobal>

namespace vorlenk {

// Division rounding toward negative infinity, so days and months before an epoch fall in the right period.
inline constexpr qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The remainder that goes with floorDiv: it takes the sign of the divisor.
inline constexpr qint64 floorMod(qint64 a, qint64 b) {
    return a - floorDiv(a, b) * b;
}

} // namespace vorlenk
