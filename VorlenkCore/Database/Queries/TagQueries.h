#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/RecordRequest.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/Tags/Tag.h"

#include <optional>
#include <vector>

namespace vorlenk {

// Reads of the "tag" table on the caller's connection; database errors pass through unchanged.
namespace TagQueries {

// Tag rows whose sync state is not "deleted".
RecordRequest<Synced<Tag>> visibleRequest();
// The row with that id in any sync state, tombstones included.
std::optional<Synced<Tag>> fetchSynced(Connection& db, const ID<Tag>& id);
// The first visible row whose name equals `name` ignoring ASCII letter case only.
std::optional<Synced<Tag>> fetchOne(Connection& db, const QString& name);
// Every visible tag by name in the locale's case-insensitive order; equal names keep database order.
std::vector<Tag> fetchVisible(Connection& db);
// The visible direct children of a tag, in no particular order.
std::vector<Synced<Tag>> fetchChildren(Connection& db, const ID<Tag>& parentId);

} // namespace TagQueries

} // namespace vorlenk
