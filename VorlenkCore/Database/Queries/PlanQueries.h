#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/RecordRequest.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/Plan.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Reads of the "plan" table on the caller's connection; database errors pass through unchanged.
namespace PlanQueries {

RecordRequest<Synced<Plan>> visibleRequest();
// By id in any sync state, tombstones included.
std::optional<Synced<Plan>> fetchSynced(Connection& db, const ID<Plan>& id);
// The visible plans by sort order, then by name in the locale's case-insensitive order.
std::vector<Plan> fetchVisible(Connection& db);

} // namespace PlanQueries

} // namespace vorlenk
