/*
 * Gives the final answer from what the calls to pass gathered, so it is asked after the last row.
 */
#include "VorlenkUI/Commands/Actions/RowAfterRemoval.h"

namespace vorlenk {

std::optional<ID<TaskItem>> RowAfterRemoval::row() const {
    if (!anyGoes_)
        return std::nullopt;
    // Of A, B, C, D with B and C going, D is chosen; if D goes too, A.
    if (const TaskItem* row = afterLast_ ? afterLast_ : beforeFirst_)
        return row->id;
    return std::nullopt;
}

} // namespace vorlenk
