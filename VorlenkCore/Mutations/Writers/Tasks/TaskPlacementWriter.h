#pragma once

#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <QSet>
#include <optional>
#include <vector>

// Where tasks sit: under a parent, at a place of a list, in a GTD list, in the logbook.
namespace vorlenk::MutationWriter {

// Makes the tasks subtasks of the parent at the position among its other children. Every task is
// checked before anything is written; the first refusal fails the call (invalidNesting). A task already
// under the parent only takes its new rank. missingTask when the parent has no row.
ChangeSet nestTasks(const std::vector<ID<TaskItem>>& ids, const ID<TaskItem>& under,
                    const RankPosition<ID<TaskItem>>& at, const WriteContext& context);
// Takes the subtasks among the ids out of their parents with the status: together at the top-level
// position, or without one each family right after its former parent. Top-level tasks are left alone.
// With clearContainer they also leave their project and area.
ChangeSet detachTasks(const std::vector<ID<TaskItem>>& ids, GtdStatus status,
                      const std::optional<RankPosition<ID<TaskItem>>>& at, bool clearContainer,
                      const WriteContext& context);
// Subtasks sent to the Inbox leave their parent, project and area; every other task takes the list's
// status patch.
ChangeSet setStatus(const std::vector<ID<TaskItem>>& ids, GtdStatus status, const WriteContext& context);

// The top-level slot a reorder's position names among the ranked rows of its container that are not
// excluded (a named row that is not one of them names the end), from the rows beside the slot only. It is
// the slot RankResolver::rootSlot names over every row of the container while the neighbour lies within
// `budget` rows of the container in rank order; past that (a sparse list in a large workspace) it is a
// slot that puts the rows at the same place of the container: right beside the named row, or past every row.
RankSlot<ID<TaskItem>> containerSlot(Connection& db, const Mutation::ReorderTasks& mutation,
                                     const QSet<ID<TaskItem>>& excluded, const DayDate& today,
                                     qint64 budget = 256);

ChangeSet write(const Mutation::NestTasks& mutation, const WriteContext& context);
ChangeSet write(const Mutation::DetachTasks& mutation, const WriteContext& context);
// Under a parent task as nestTasks; anywhere else the dropped tasks take the container and, when they
// were subtasks, the view's status; rows travelling with them only take new ranks.
ChangeSet write(const Mutation::ReorderTasks& mutation, const WriteContext& context);
ChangeSet write(const Mutation::SetStatus& mutation, const WriteContext& context);
// Stores the options; switching mirroring on brings the task in line with its subtasks at once, with
// its follow-ups. A missing task writes nothing.
ChangeSet write(const Mutation::SetOptions& mutation, const WriteContext& context);
// Logs the selected completed tasks (not a subtask of an open parent, nor a parent of an open subtask)
// and projects, keeping the names of their area, project and parent.
ChangeSet write(const Mutation::SweepToLogbook& mutation, const WriteContext& context);
// Reopens the selected tasks and projects, logged or not.
ChangeSet write(const Mutation::RestoreFromLogbook& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
