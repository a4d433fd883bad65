#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <QDateTime>
#include <optional>

// Writes the due occurrence rows of schedule-mode series inside the caller's write transaction. Each
// template is written on its own: one that cannot be read or materialised is logged and skipped,
// leaving nothing of its own pass behind. Database errors are passed on.
namespace vorlenk::MutationWriter {

// Every live top-level template with a rule, in the database's order; the change sets joined.
ChangeSet materialiseAllSeries(const DayDate& today, const QDateTime& now, Connection& db);

// The occurrences of one template that have come due by today (at most the catch-up cap; older missed
// slots become exception days), and the template's written-through day. A first day (a restore passes
// today) keeps slots before it from being written. A template that is missing, deleted, trashed, a
// subtask, pending creation, stopped, not in schedule mode or without a valid start writes nothing.
ChangeSet materialiseOccurrences(const ID<TaskItem>& templateId, const DayDate& today, const QDateTime& now,
                                 const std::optional<DayDate>& firstDay, Connection& db);

} // namespace vorlenk::MutationWriter
