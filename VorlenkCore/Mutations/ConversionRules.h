#pragma once

#include "VorlenkCore/Mutations/ConversionRefusal.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <optional>
#include <vector>

namespace vorlenk {

struct TaskItem;
struct Project;

// Whether a task may become a project, or a project a task: headers, repeating tasks, and rows that
// are done, logged or trashed stay as they are. A refusal is an answer, not a failure.
struct ConversionRules {
    static std::optional<ConversionRefusal> promoteRefusal(const std::optional<TaskItem>& task);
    // One selected task, looked up among `tasks`, then among `more` (a snapshot's live and logged rows,
    // say, read where they are); a selection of several is refused as such.
    static std::optional<ConversionRefusal> promoteRefusal(const std::vector<ID<TaskItem>>& selection,
                                                           const TaskRows& tasks, const TaskRows& more = {});
    // `tasks` may hold any tasks; only the project's own untrashed repeating ones refuse.
    static std::optional<ConversionRefusal> demoteRefusal(const std::optional<Project>& project,
                                                          const std::vector<TaskItem>& tasks);
};

} // namespace vorlenk
