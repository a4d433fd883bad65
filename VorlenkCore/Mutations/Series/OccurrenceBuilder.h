#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Ranks/RankRow.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceOccurrenceDates.h"

#include <QDateTime>
#include <QList>
#include <optional>
#include <vector>

namespace vorlenk::MutationWriter {

// Writes one occurrence of the template at the slot, with a copy of each live template subtask, as new
// rows ranked right after `after` at the top level (the end of the list when that row is not ranked).
// Dates are the explicit ones when given, else those the rule's anchor and offset give the slot.
// Returns the saved rows, occurrence first. Throws MutationError missingTask when the template has no
// rule, RecurrenceRuleError for dates out of range or a subtask identifier, RankError.
std::vector<Synced<TaskItem>> insertOccurrence(const TaskItem& templateTask, const ID<TaskItem>& id,
                                               const PlainDate& slot,
                                               const std::optional<RecurrenceOccurrenceDates>& dates,
                                               const ID<TaskItem>& after, const QDateTime& now,
                                               Connection& db);

// The rank rows of the visible tasks as the series writers of one write see them: read on first use
// and kept up to date with the rows they insert, so that a pass over many series reads them once.
using RankRowCache = std::optional<QList<RankRow>>;
// What each occurrence copies from one template, read on first use and kept while the same write goes
// on writing occurrences of that template (its own rows do not change meanwhile).
struct TemplateReads {
    std::optional<std::vector<TaskItem>> subtasks;
    std::optional<bool> hasAttachments;
};
std::vector<Synced<TaskItem>>
insertOccurrence(const TaskItem& templateTask, const ID<TaskItem>& id, const PlainDate& slot,
                 const std::optional<RecurrenceOccurrenceDates>& dates, const ID<TaskItem>& after,
                 const QDateTime& now, Connection& db, RankRowCache& rankRows, TemplateReads& templateReads);

} // namespace vorlenk::MutationWriter
