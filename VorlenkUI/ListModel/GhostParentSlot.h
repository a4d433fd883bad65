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

    // The row alone; or the ghost parent followed by one subtask row per child.
    void appendRows(std::vector<ListRow>& into) const {
        if (!parent) {
            if (row)
                into.push_back(*row);
            return;
        }
        into.push_back(ListRow::ghostParent(*parent));
        for (const TaskItem& child : children)
            into.push_back(ListRow::subtask(child));
    }

    bool operator==(const GhostParentSlot&) const = default;
};

} // namespace vorlenk
