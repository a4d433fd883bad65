/*
 * Reads plans through the generic synced-table helpers and orders the visible ones after loading,
 * by sort order and then name.
 */
#include "VorlenkCore/Database/Queries/PlanQueries.h"

#include "Platform/Text/LocalizedNameOrder.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"

#include <algorithm>

namespace vorlenk::PlanQueries {

RecordRequest<Synced<Plan>> visibleRequest() {
    return SyncedTable::visibleRequest<Plan>();
}

std::optional<Synced<Plan>> fetchSynced(Connection& db, const ID<Plan>& id) {
    return SyncedTable::fetchSynced(db, id);
}

std::vector<Plan> fetchVisible(Connection& db) {
    auto plans = SyncedTable::fetchVisible<Plan>(db);
    const LocalizedNameOrder names;
    std::stable_sort(plans.begin(), plans.end(), [&](const Plan& a, const Plan& b) {
        // Names decide only between equal sort orders; plans equal in both keep the order they
        // were read in, as the sort is stable.
        if (a.sortOrder != b.sortOrder)
            return a.sortOrder < b.sortOrder;
        return names(a.name, b.name);
    });
    return plans;
}

} // namespace vorlenk::PlanQueries
