#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/RecordRequest.h"
#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/Reminder.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Reads of the "reminder" table on the caller's connection; database errors pass through unchanged.
namespace ReminderQueries {

RecordRequest<Synced<Reminder>> visibleRequest();
// By id in any sync state, tombstones included.
std::optional<Synced<Reminder>> fetchSynced(Connection& db, const ID<Reminder>& id);
// Each row once, in database order.
std::vector<Synced<Reminder>> fetchSynced(Connection& db, const std::vector<ID<Reminder>>& ids);
// The visible reminders, earliest first, then by id.
std::vector<Reminder> fetchVisible(Connection& db);

} // namespace ReminderQueries

} // namespace vorlenk
