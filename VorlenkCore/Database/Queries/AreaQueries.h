#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/RecordRequest.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/Area.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Reads of the "area" table on the caller's connection; database errors pass through unchanged.
namespace AreaQueries {

RecordRequest<Synced<Area>> visibleRequest();
// By id in any sync state, tombstones included.
std::optional<Synced<Area>> fetchSynced(Connection& db, const ID<Area>& id);
std::optional<Area> fetchOne(Connection& db, const ID<Area>& id);
// Each row once, in database order.
std::vector<Synced<Area>> fetchSynced(Connection& db, const std::vector<ID<Area>>& ids);
// The visible areas in no particular order.
std::vector<Area> fetchVisible(Connection& db);

} // namespace AreaQueries

} // namespace vorlenk
