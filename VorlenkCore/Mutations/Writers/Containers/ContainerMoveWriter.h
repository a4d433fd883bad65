#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <optional>
#include <vector>

namespace vorlenk::MutationWriter {

// Each task replaced by its parent when that row exists (one level), each root once, listed roots in
// list order and parents brought in by their subtasks after them, by id.
std::vector<ID<TaskItem>> moveRoots(const std::vector<ID<TaskItem>>& ids, Connection& db);
ChangeSet assignTasksToArea(const std::vector<ID<TaskItem>>& ids, const ID<Area>& areaId,
                            const WriteContext& context);
// Project and area set to the given ones and out of the Inbox; nothing else changes.
ChangeSet moveTasksIntoContainer(const std::vector<ID<TaskItem>>& ids,
                                 const std::optional<ID<Project>>& projectId,
                                 const std::optional<ID<Area>>& areaId, const WriteContext& context);
// The parent's visible children that are in another container or in the Inbox move into its container.
ChangeSet alignChildren(const ID<TaskItem>& parentId, const WriteContext& context);
// After every mutation but a restore: subtasks end in their parent's container. A subtask moved on its
// own drags its parent (and so the family) along; a parent that moved takes its children along. Returns
// the change set unchanged when nothing needs aligning, else joined and coalesced per task.
ChangeSet alignSubtaskContainers(const ChangeSet& changes, const WriteContext& context);

ChangeSet write(const Mutation::AssignToProject& mutation, const WriteContext& context);
ChangeSet write(const Mutation::AssignToArea& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
