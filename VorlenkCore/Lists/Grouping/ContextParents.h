#pragma once

#include "VorlenkCore/Lists/Grouping/DisplayRow.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// Turns the member tasks of a list or section into rows: a subtask whose parent is not listed gets
// that parent shown once above it, as a context row. Only one level is added.
struct ContextParents {
    using Resolve = std::function<std::optional<TaskItem>(const ID<TaskItem>&)>;

    // Subtasks whose parent is listed get no row of their own; siblings under one resolved parent are
    // gathered at the first of them. resolve is asked only for parents that are not listed.
    static std::vector<DisplayRow> displayRows(const std::vector<TaskItem>& tasks, const Resolve& resolve);
    static std::vector<DisplayRow> displayRows(const TaskRows& tasks, const Resolve& resolve);
};

} // namespace vorlenk
