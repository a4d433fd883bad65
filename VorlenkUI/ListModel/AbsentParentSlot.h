#pragma once

#include "VorlenkUI/ListModel/ListRow.h"

#include <vector>

namespace vorlenk {

// A parent that is not on the page, gathered while absent parents are placed, with the positions of the
// section's subtask rows it heads.
struct AbsentParentSlot {
    SharedTask parent{};
    std::vector<size_t> children{};

    // The absent parent followed by one subtask row per child; the parent and the children's tasks are
    // moved out of the slot and of `from`, so both are spent afterwards.
    void appendRows(std::vector<ListRow>& from, std::vector<ListRow>& into) {
        into.push_back(ListRow::absentParent(std::move(parent)));
        for (const size_t child : children)
            into.push_back(ListRow::subtask(std::move(std::get<ListRow::Task>(from[child].value).shared)));
    }

    bool operator==(const AbsentParentSlot&) const = default;
};

} // namespace vorlenk
