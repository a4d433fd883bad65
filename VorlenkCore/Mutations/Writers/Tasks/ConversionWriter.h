#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <vector>

// Turning a task into a project and a project into a task. Both refuse before writing anything.
namespace vorlenk::MutationWriter {

// The project's notes, then its description, the present non-empty ones joined by a blank line.
std::optional<QString> demotedNotes(const Project& project);
// Each top-level task (or one whose parent is not among them) in rank order, followed by its subtasks.
std::vector<TaskItem> familyOrder(const std::vector<TaskItem>& tasks);

// A new project from the task (its subtasks not in the trash become the project's tasks), plans listing
// the task list the project instead, and the task goes to the trash. Repeating, header, completed,
// logged, trashed or missing tasks are refused (conversionRefused).
ChangeSet write(const Mutation::PromoteTask& mutation, const WriteContext& context);
// A new task from the project, placed and given the status the landing view calls for; the project's
// headers are deleted, its other untrashed tasks become the new task's subtasks in family order, plans
// listing the project list the task instead, and the project goes to the trash. A landing on the
// demoted project itself counts as no project, so nothing the conversion made ends in the trash.
ChangeSet write(const Mutation::DemoteProject& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
