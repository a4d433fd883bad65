#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Mutations/ChangeSet.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Recurrence/Projection/OccurrenceSlot.h"
#include "VorlenkCore/Recurrence/Rules/PlainDate.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRule.h"

#include <optional>
#include <vector>

// The rows of a series as its writers read them. A template is a task with isTemplate set, no parent
// and a rule; its subtasks are templates under it; its occurrences name it in templateId.
namespace vorlenk::MutationWriter {

// Every occurrence row of the template in any sync state (tombstones and trashed rows included), in
// the database's order.
std::vector<Synced<TaskItem>> occurrenceRows(const ID<TaskItem>& templateId, Connection& db);
// Every template subtask row in any sync state.
std::vector<Synced<TaskItem>> templateChildRows(const ID<TaskItem>& templateId, Connection& db);
// The live template subtasks (not deleted, not trashed) in manual order.
std::vector<TaskItem> templateSubtasks(const ID<TaskItem>& templateId, Connection& db);

// The row with the latest slot strictly before `slot`; the first in list order among equals.
std::optional<TaskItem> latestOccurrence(const PlainDate& slot, const std::vector<TaskItem>& rows,
                                         const RecurrenceRule& rule);

// Inserts of the saved rows: a before without a row and an after with it, per row in order.
ChangeSet insertChanges(const std::vector<Synced<TaskItem>>& rows);

// Whether the workspace syncs with an account; a workspace without its row is local.
bool isAccountWorkspace(Connection& db);

// The live series template of a task: the task itself when it is a template, else the row its
// templateId names when that row is live and has a rule. Throws MutationError missingTask naming the
// given task otherwise.
Synced<TaskItem> seriesTemplate(const ID<TaskItem>& taskId, Connection& db);

} // namespace vorlenk::MutationWriter
