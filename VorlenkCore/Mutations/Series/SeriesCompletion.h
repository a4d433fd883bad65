#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QDateTime>
#include <optional>

// A series that repeats after completion keeps one open occurrence: completing it writes the next,
// reopening it takes back that next one while nobody has touched it. Both run inside the completion
// writer's transaction, per occurrence row, and never fail the completion because of the series: a
// series that cannot be read or written is logged and left as it was. Database errors pass on.
namespace vorlenk::MutationWriter {

// The live template of an occurrence whose series repeats after completion and is not stopped.
std::optional<TaskItem> completionTemplate(const TaskItem& occurrence, Connection& db);

// After `completed` was completed on `completionDay`: its follow-on occurrence (and subtask copies),
// one interval after that day, ranked right after it. Nothing when the series has another open
// occurrence, reached its count or end, or the follow-on was written before.
ChangeSet advanceSeries(const TaskItem& completed, const DayDate& completionDay, const QDateTime& now,
                        Connection& db);

// After `reopened` was reopened: deletes its follow-on occurrence with its subtask copies, unless it was
// completed, trashed, retitled, re-noted, re-dated or had a subtask completed.
ChangeSet rewindSeries(const TaskItem& reopened, const QDateTime& now, Connection& db);

} // namespace vorlenk::MutationWriter
