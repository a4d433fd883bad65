/*
 * Binds the generic synced-table reads to areas, adding no filter or order of its own.
 */
#include "VorlenkCore/Database/Queries/AreaQueries.h"

#include "VorlenkCore/Database/Writers/SyncedTable.h"

namespace vorlenk::AreaQueries {

RecordRequest<Synced<Area>> visibleRequest() {
    return SyncedTable::visibleRequest<Area>();
}

std::optional<Synced<Area>> fetchSynced(Connection& db, const ID<Area>& id) {
    return SyncedTable::fetchSynced(db, id);
}

// Drops the sync state along with the wrapper, so a caller cannot tell a tombstone from a visible
// area here; use fetchSynced where that matters.
std::optional<Area> fetchOne(Connection& db, const ID<Area>& id) {
    auto row = fetchSynced(db, id);
    return row ? std::optional(std::move(row->model)) : std::nullopt;
}

std::vector<Synced<Area>> fetchSynced(Connection& db, const std::vector<ID<Area>>& ids) {
    return SyncedTable::fetchSynced(db, ids);
}

std::vector<Area> fetchVisible(Connection& db) {
    return SyncedTable::fetchVisible<Area>(db);
}

} // namespace vorlenk::AreaQueries
