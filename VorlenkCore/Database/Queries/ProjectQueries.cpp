/*
 * Reads projects through the shared SyncedTable helpers. The visible request is the base that the
 * trash read narrows in SQL, while the ordered read loads the visible projects first and then
 * selects and sorts them in memory.
 */
#include "VorlenkCore/Database/Queries/ProjectQueries.h"

#include "VorlenkCore/Database/Writers/SyncedTable.h"
#include "VorlenkCore/Ranks/RankOrder.h"

#include <algorithm>

namespace vorlenk::ProjectQueries {

RecordRequest<Synced<Project>> visibleRequest() {
    return SyncedTable::visibleRequest<Project>();
}

std::optional<Synced<Project>> fetchSynced(Connection& db, const ID<Project>& id) {
    return SyncedTable::fetchSynced(db, id);
}

std::optional<Project> fetchOne(Connection& db, const ID<Project>& id) {
    // Goes by id alone, so a tombstone's model is returned as well; only a missing row gives none.
    auto row = fetchSynced(db, id);
    return row ? std::optional(std::move(row->model)) : std::nullopt;
}

std::vector<Synced<Project>> fetchSynced(Connection& db, const std::vector<ID<Project>>& ids) {
    return SyncedTable::fetchSynced(db, ids);
}

std::vector<Project> fetchVisible(Connection& db) {
    return SyncedTable::fetchVisible<Project>(db);
}

std::vector<Project> fetchTrashed(Connection& db) {
    return SyncedTable::models(
        visibleRequest().filter(QStringLiteral(R"("isTrashed" = ?)"), {true}).fetchAll(db));
}

std::vector<Project> fetchOrdered(Connection& db, const std::optional<ID<Area>>& areaId) {
    std::vector<Project> projects = fetchVisible(db);
    // Two empty optionals compare equal, so an empty areaId keeps exactly the projects without an
    // area.
    std::erase_if(projects, [&](const Project& project) { return project.areaId != areaId; });
    return RankOrder::sorted(projects);
}

} // namespace vorlenk::ProjectQueries
