#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/RecordRequest.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/Project.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Reads of the "project" table on the caller's connection; database errors pass through unchanged.
namespace ProjectQueries {

RecordRequest<Synced<Project>> visibleRequest();
// By id in any sync state, tombstones included.
std::optional<Synced<Project>> fetchSynced(Connection& db, const ID<Project>& id);
std::optional<Project> fetchOne(Connection& db, const ID<Project>& id);
// Each row once, in database order.
std::vector<Synced<Project>> fetchSynced(Connection& db, const std::vector<ID<Project>>& ids);
// The visible projects in no particular order.
std::vector<Project> fetchVisible(Connection& db);
// The visible trashed projects in no particular order.
std::vector<Project> fetchTrashed(Connection& db);
// The visible projects of the area (none: those without an area) in manual order.
std::vector<Project> fetchOrdered(Connection& db, const std::optional<ID<Area>>& areaId);

} // namespace ProjectQueries

} // namespace vorlenk
