#pragma once

#include "VorlenkUI/ListModel/ListRow.h"

#include <optional>
#include <vector>

namespace vorlenk {

// One entry of a section's rows while ghost parents are gathered: a row passed through, or a parent
// that is not on the page with the subtasks of the section it heads.
struct GhostParentSlot {
    std::optional<ListRow> row{};
    std::optional<TaskItem> parent{};
    std::vector<TaskItem> children{};

    // The row alone; or the ghost parent followed by one subtask row per child. The slot's tasks are
    // moved into the rows, so it is spent afterwards.
    void appendRows(std::vector<ListRow>& into) && {
        if (!parent) {
            if (row)
                into.push_back(std::move(*row));
            return;
        }
        into.push_back(ListRow::ghostParent(std::move(*parent)));
        for (TaskItem& child : children)
            into.push_back(ListRow::subtask(std::move(child)));
    }

    bool operator==(const GhostParentSlot&) const = default;
};

} // namespace vorlenk
