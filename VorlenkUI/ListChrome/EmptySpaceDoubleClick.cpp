/*
 * Decides where a double-click puts the new task; placement() asks rowToSelect(), so the selected
 * row and the placement agree.
 */
#include "VorlenkUI/ListChrome/EmptySpaceDoubleClick.h"

namespace vorlenk {

std::optional<qsizetype> EmptySpaceDoubleClick::rowToSelect(const std::optional<qsizetype>& rowAbove,
                                                            qsizetype rowCount) {
    // With 5 rows, indexes 0 to 3 pass and 4, the last row, does not.
    if (rowAbove && *rowAbove >= 0 && *rowAbove < rowCount - 1)
        return rowAbove;
    return std::nullopt;
}

NewTaskPlacement EmptySpaceDoubleClick::placement(const std::optional<qsizetype>& rowAbove,
                                                  qsizetype rowCount) {
    if (rowToSelect(rowAbove, rowCount))
        return NewTaskPlacement{NewTaskPlacement::BelowSelection{}};
    return NewTaskPlacement{NewTaskPlacement::End{}};
}

} // namespace vorlenk
