#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"
#include "VorlenkCore/Values/LexoRank.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk::MutationWriter {

// A new project row in sync state "new": updatedAt now, reviewed now and every 14 days unless given,
// ranked at the end of its area unless it brings an order; a rank another project holds, in any area, is
// replaced. An id that already has a row, tombstones included, is refused and that row left untouched.
ChangeSet createProject(const Project& project, const WriteContext& context);
void markProjectCompleted(Project& project, const QDateTime& at);
// The project's open tasks are completed (with their subtasks, follow-ups and series) or deleted (with
// the subtasks of its top-level ones); then the project is marked completed. Tasks first.
ChangeSet completeProject(const ID<Project>& id, RemainingTasks remaining, const WriteContext& context);
// Every visible task of the project is deleted or released from it; then the project row is removed
// (never synced) or becomes a tombstone. Tasks first.
ChangeSet deleteProject(const ID<Project>& id, DeleteContents contents, const WriteContext& context);
// Moves the projects, each once in the order first listed, to the position among the target area's
// projects and into that area (none: out of any area); their tasks follow into the area.
ChangeSet reorderProjects(const std::vector<ID<Project>>& ids, const std::optional<ID<Area>>& areaId,
                          const RankPosition<ID<Project>>& at, const WriteContext& context);
// The area for every listed project and, where the map holds its id, its new order (guarded).
ChangeSet writeProjectRanks(const std::vector<ID<Project>>& ids, const std::optional<ID<Area>>& areaId,
                            const QHash<QString, LexoRank>& ranks, const WriteContext& context);
// The visible tasks of the projects whose area differs from the target take the target area.
ChangeSet moveProjectTasksToArea(const QSet<QString>& projectIds, const std::optional<ID<Area>>& areaId,
                                 const WriteContext& context);

ChangeSet write(const Mutation::CreateProject& mutation, const WriteContext& context);
ChangeSet write(const Mutation::CompleteProject& mutation, const WriteContext& context);
ChangeSet write(const Mutation::DeleteProject& mutation, const WriteContext& context);
ChangeSet write(const Mutation::ReorderProjects& mutation, const WriteContext& context);
ChangeSet write(const Mutation::MoveProjects& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
