#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <optional>

namespace vorlenk {

// The inline-editor rows of a page: the task open in the editor, the one whose editor is closing and the
// one shown as a peek.
struct RowExpansionIds {
    std::optional<ID<TaskItem>> open{};
    std::optional<ID<TaskItem>> closing{};
    std::optional<ID<TaskItem>> peeked{};

    bool operator==(const RowExpansionIds&) const = default;
};

} // namespace vorlenk
