#pragma once

#include "VorlenkCore/Gtd/FieldChange.h"
#include "VorlenkCore/Gtd/FollowUps/TaskOptions.h"
#include "VorlenkCore/Gtd/StatusGroupID.h"
#include "VorlenkCore/Gtd/TaskPatch.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/SeriesFutureField.h"
#include "VorlenkCore/Mutations/WriteContext.h"
#include "VorlenkCore/Values/GtdStatus.h"

#include <QHash>
#include <functional>
#include <utility>
#include <vector>

namespace vorlenk::MutationWriter {

using TaskIds = std::vector<ID<TaskItem>>;

// The task row modification (modifyTasks) with its change fixed, one writer per kind of edit. None of
// the changes can fail; every listed row with a live row is stamped and reported.

// Not completed, the fraction as completion, no completion time.
ChangeSet writeTaskProgress(const TaskIds& ids, double completion, const WriteContext& context);
// optionsJSON the options' normal form, "{}" when nothing remains.
ChangeSet writeTaskOptions(const TaskIds& ids, const TaskOptions& options, const WriteContext& context);
// The patch's set members, and order from the map when it holds the task.
ChangeSet patchDetachedTasks(const TaskIds& ids, const TaskPatch& patch,
                             const QHash<QString, LexoRank>& ranks, const WriteContext& context);
// The patch the function gives for each task, the value and today.
ChangeSet patchTaskStatus(const TaskIds& ids,
                          const std::function<TaskPatch(const TaskItem&, const DayDate& today)>& patch,
                          const WriteContext& context);
ChangeSet writeTaskStatus(const TaskIds& ids, GtdStatus status, const WriteContext& context);
ChangeSet moveToStatusGroup(const TaskIds& ids, StatusGroupID group, const WriteContext& context);
ChangeSet deferToUpcomingGroup(const TaskIds& ids, const DayDate& day, const WriteContext& context);
// A set start also leaves Today when it lies after today; a set due is stored; unchanged touches nothing.
ChangeSet setDates(const TaskIds& ids, const FieldChange<DayDate>& start, const FieldChange<DayDate>& due,
                   const WriteContext& context);
// Tasks staying behind when their project or area goes: no project or area; open ones move to the Inbox.
ChangeSet releaseTasksFromContainer(const TaskIds& ids, const WriteContext& context);
ChangeSet reopenLoggedTasks(const TaskIds& ids, const WriteContext& context);
ChangeSet setTaskArea(const TaskIds& ids, const std::optional<ID<Area>>& areaId, const WriteContext& context);
ChangeSet clearTaskArea(const TaskIds& ids, const WriteContext& context);
// Project and area from the map; a task without an entry is only stamped.
using Container = std::pair<std::optional<ID<Project>>, std::optional<ID<Area>>>;
ChangeSet setTaskContainer(const TaskIds& ids, const QHash<QString, Container>& containers,
                           const WriteContext& context);
ChangeSet shiftOccurrence(const TaskIds& ids, const std::optional<DayDate>& start,
                          const std::optional<DayDate>& due, const DayDate& newDay,
                          const WriteContext& context);
ChangeSet setFlagged(const TaskIds& ids, bool flagged, const WriteContext& context);
ChangeSet renameTask(const TaskIds& ids, const QString& title, const WriteContext& context);
ChangeSet setNotes(const TaskIds& ids, const std::optional<QString>& notes, const WriteContext& context);
// The save rewrites the tasks' tag links.
ChangeSet setTags(const TaskIds& ids, const std::vector<ID<Tag>>& tagIds, const WriteContext& context);
// Each field in order; a later field of the same kind wins.
ChangeSet applyFutureFields(const TaskIds& ids, const std::vector<SeriesFutureField>& fields,
                            const WriteContext& context);

} // namespace vorlenk::MutationWriter
