/*
 * Reads collections through the generic synced-table helpers and sorts the visible ones in memory,
 * where the locale's name order is available.
 */
#include "VorlenkCore/Database/Queries/CollectionQueries.h"

#include "Platform/Text/LocalizedNameOrder.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"

#include <algorithm>

namespace vorlenk::CollectionQueries {

RecordRequest<Synced<TaskCollection>> visibleRequest() {
    return SyncedTable::visibleRequest<TaskCollection>();
}

std::optional<Synced<TaskCollection>> fetchSynced(Connection& db, const ID<TaskCollection>& id) {
    return SyncedTable::fetchSynced(db, id);
}

std::vector<TaskCollection> fetchVisible(Connection& db) {
    auto collections = SyncedTable::fetchVisible<TaskCollection>(db);
    const LocalizedNameOrder names;
    std::stable_sort(collections.begin(), collections.end(),
                     [&](const TaskCollection& a, const TaskCollection& b) {
                         // Settles the mixed case first: orders 2, none, 1 come out as 1, 2, none.
                         if (a.sortOrder.has_value() != b.sortOrder.has_value())
                             return a.sortOrder.has_value();
                         // Differing values here mean both are present, so dereferencing is sound;
                         // two absent ones compare equal and fall through to the name.
                         if (a.sortOrder != b.sortOrder)
                             return *a.sortOrder < *b.sortOrder;
                         return names(a.name, b.name);
                     });
    return collections;
}

} // namespace vorlenk::CollectionQueries
