#pragma once

#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"

#include <QtGlobal>
#include <optional>

namespace vorlenk {

// A double-click on a task list's empty space makes a new task: below the row above the click when the
// click falls in a gap between rows, at the end of the list otherwise (above the first row, below the
// last, in an empty list). Only an exact double-click counts; modifier keys are not looked at.
struct EmptySpaceDoubleClick {
    // Whether a press with this click count acts.
    static bool fires(int clickCount) { return clickCount == 2; }
    // `rowAbove`: the index of the last row above the click, none when no row lies above it.
    static NewTaskPlacement placement(const std::optional<qsizetype>& rowAbove, qsizetype rowCount);
    // The row the list selects alone before the new task goes below it; none for the end.
    static std::optional<qsizetype> rowToSelect(const std::optional<qsizetype>& rowAbove, qsizetype rowCount);
};

} // namespace vorlenk
