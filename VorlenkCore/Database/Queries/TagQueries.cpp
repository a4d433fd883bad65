/*
 * Reads tags through the shared SyncedTable helpers, with the name and parent lookups built as
 * filters on the visible request, so neither returns a tombstone. Sorting by name happens in
 * memory after loading.
 */
#include "VorlenkCore/Database/Queries/TagQueries.h"

#include "Platform/Text/LocalizedNameOrder.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"

#include <algorithm>

namespace vorlenk::TagQueries {

RecordRequest<Synced<Tag>> visibleRequest() {
    return SyncedTable::visibleRequest<Tag>();
}

std::optional<Synced<Tag>> fetchSynced(Connection& db, const ID<Tag>& id) {
    return SyncedTable::fetchSynced(db, id);
}

std::optional<Synced<Tag>> fetchOne(Connection& db, const QString& name) {
    return visibleRequest().filter(QStringLiteral(R"("name" = ? COLLATE NOCASE)"), {name}).fetchOne(db);
}

std::vector<Tag> fetchVisible(Connection& db) {
    auto tags = SyncedTable::fetchVisible<Tag>(db);
    // Built once and shared by every comparison of the sort.
    const LocalizedNameOrder order;
    std::stable_sort(tags.begin(), tags.end(),
                     [&](const Tag& a, const Tag& b) { return order(a.name, b.name); });
    return tags;
}

std::vector<Synced<Tag>> fetchChildren(Connection& db, const ID<Tag>& parentId) {
    return visibleRequest().filter(QStringLiteral(R"("parentId" = ?)"), {parentId.rawValue}).fetchAll(db);
}

} // namespace vorlenk::TagQueries
