#pragma once

#include "VorlenkCore/Lists/EntitySelection.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <optional>
#include <vector>

namespace vorlenk::MutationWriter {

// A fresh id for the rows that one action trashes together.
QString newBatchId();
// The trash marks: trashed at the time, under the batch id that groups what one action trashed.
void markTaskTrashed(TaskItem& task, const QDateTime& at, const QString& batchId);
void markProjectTrashed(Project& project, const QDateTime& at, const QString& batchId);

// The tasks to trash for the roots, in the order they are taken (each root, preceded by its series when
// it brings one, then the subtasks level by level, each level in manual order): with scope `all` a
// repeating task brings its series template and open occurrences (completed and logged ones stay), with
// `subtree` the subtasks at every depth come along; tasks already in the trash, and whatever a trashed
// root would take, are left out.
std::vector<ID<TaskItem>> trashTaskSet(const std::vector<TaskItem>& sortedTasks,
                                       const std::vector<ID<TaskItem>>& rootIds, TrashScope scope,
                                       bool subtree);
// What a restore from the trash or a deletion for good acts on, for ids of trashed projects and tasks:
// each project with the tasks trashed in its batch and their direct subtasks of that batch, each task
// with its direct subtasks of its batch. Top-level tasks first, then subtasks; other ids are skipped.
EntitySelection expandActionSet(const QStringList& ids, const std::vector<TaskItem>& tasks,
                                const std::vector<Project>& projects);
// A project's untrashed tasks with their subtasks: its top-level tasks first, then the others.
std::vector<ID<TaskItem>> projectTrashTaskSet(const std::vector<TaskItem>& sortedTasks,
                                              const ID<Project>& projectId);

// Deletes tasks: a row never synced goes with its reminders (reported as removed) and attachment rows;
// any other live row becomes a tombstone ("deleted", modified now, record untouched) and keeps its
// reminders and attachments. Ids without a live row are skipped.
ChangeSet deleteTasks(const std::vector<ID<TaskItem>>& ids, const WriteContext& context);
// As deleteTasks, listed subtasks before everything else.
ChangeSet deleteTasksPermanently(const std::vector<ID<TaskItem>>& ids, const WriteContext& context);
// The tasks trashed in the project's own batch for good (with their direct subtasks of that batch), then
// the project (removed, or a tombstone). Tasks the user trashed on their own stay in the trash.
ChangeSet deleteProjectPermanently(const ID<Project>& id, const WriteContext& context);
// Trashes the tasks of the roots under one batch id (the given one or a new one); mirroring parents follow.
ChangeSet trashTasks(const std::vector<ID<TaskItem>>& ids, TrashScope scope, bool subtree,
                     const std::optional<QString>& batchId, const WriteContext& context);
// Trashes the project with its tasks, or releases its tasks first and trashes it alone. An already trashed
// project is left as it is.
ChangeSet trashProject(const ID<Project>& id, TrashContents contents, const std::optional<QString>& batchId,
                       const WriteContext& context);
// Deletes everything in the trash for good; rows the server has ("synced") go without a tombstone, as the
// server's trash was emptied first. Returns how many task and project rows it went through. Not undoable.
qint64 emptyTrash(const WriteContext& context);

ChangeSet write(const Mutation::DeleteTasks& mutation, const WriteContext& context);
ChangeSet write(const Mutation::DeleteTasksPermanently& mutation, const WriteContext& context);
ChangeSet write(const Mutation::DeleteProjectPermanently& mutation, const WriteContext& context);
ChangeSet write(const Mutation::TrashTasks& mutation, const WriteContext& context);
ChangeSet write(const Mutation::TrashProject& mutation, const WriteContext& context);

} // namespace vorlenk::MutationWriter
