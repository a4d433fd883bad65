#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/RecordRequest.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/TaskCollection.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Reads of the "collection" table on the caller's connection; database errors pass through unchanged.
namespace CollectionQueries {

RecordRequest<Synced<TaskCollection>> visibleRequest();
// By id in any sync state, tombstones included.
std::optional<Synced<TaskCollection>> fetchSynced(Connection& db, const ID<TaskCollection>& id);
// The visible collections by sort order (those without one last), then by name in the locale's
// case-insensitive order.
std::vector<TaskCollection> fetchVisible(Connection& db);

} // namespace CollectionQueries

} // namespace vorlenk
