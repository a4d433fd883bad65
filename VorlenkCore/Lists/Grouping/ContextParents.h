#pragma once

#include "VorlenkCore/Lists/Grouping/DisplayRow.h"
#include "VorlenkCore/Lists/Grouping/SharedDisplayRow.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <functional>
#include <optional>
#include <vector>

namespace vorlenk {

// Turns the member tasks of a list or section into rows: a subtask whose parent is not listed gets
// that parent shown once above it, as a context row. Only one level is added.
struct ContextParents {
    using Resolve = std::function<std::optional<TaskItem>(const ID<TaskItem>&)>;
    // The shared row of a parent that is not listed; null when there is none.
    using ResolveRow = std::function<TaskRows::Row(const ID<TaskItem>&)>;

    // Subtasks whose parent is listed get no row of their own; siblings under one resolved parent are
    // gathered at the first of them. resolve is asked only for parents that are not listed.
    static std::vector<DisplayRow> displayRows(const std::vector<TaskItem>& tasks, const Resolve& resolve);
    static std::vector<DisplayRow> displayRows(const TaskRows& tasks, const Resolve& resolve);
    // The same rows, each sharing its task's row instead of copying the task.
    static std::vector<SharedDisplayRow> sharedRows(const TaskRows& tasks, const ResolveRow& resolve);
};

} // namespace vorlenk
