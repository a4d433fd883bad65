#pragma once

#include <QtGlobal>

namespace vorlenk {

// Where a key moves the selection of the focused column: by `by` rows (negative is up), or to the first
// (`by` 0) or last row when `toEnd` holds; `extend` grows or shrinks the selection from where it was
// anchored instead of replacing it.
struct SelectionStep {
    qsizetype by = 1;
    bool toEnd = false;
    bool extend = false;

    bool operator==(const SelectionStep&) const = default;
};

} // namespace vorlenk
