#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Gtd/FollowUps/FollowUps.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Mutations/WriteContext.h"

#include <vector>

namespace vorlenk::MutationWriter {

// The calendar follow-up days and {completedDate} are worked out in.

// For tasks just completed, creates the tasks of their follow-up actions (subtasks' before the others');
// for tasks just reopened, moves their untouched, open follow-ups to the trash.
// The same, the completed tasks given as their live rows, each once.
ChangeSet runFollowUpsOfRows(std::vector<TaskItem> completed, const std::vector<ID<TaskItem>>& reopened,
                             const WriteContext& context);
ChangeSet runFollowUps(const std::vector<ID<TaskItem>>& completed, const std::vector<ID<TaskItem>>& reopened,
                       const WriteContext& context);
// The open, untrashed follow-ups of the task that still look as its current actions would make them go to
// the trash under one new batch id.
ChangeSet takeBackFollowUps(const ID<TaskItem>& id, const WriteContext& context);
// The visible tasks whose origin names the task.
std::vector<TaskItem> followUpsOf(Connection& db, const ID<TaskItem>& id);
FollowUps::Source followUpSource(const TaskItem& task, Connection& db);
// True when one of the actions would still build the follow-up's title, notes and status.
bool isUnmodifiedFollowUp(const TaskItem& followUp, const std::vector<CreateTaskAction>& actions,
                          const FollowUps::Source& source, const Calendar& calendar, const QDateTime& now);

} // namespace vorlenk::MutationWriter
