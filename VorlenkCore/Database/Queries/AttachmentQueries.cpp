/*
 * Builds the attachment reads from a few shared SQL conditions, each with placeholders that the
 * caller fills. Arguments are bound by position, so their order must follow the order in which the
 * conditions are joined. Most reads go through the table helpers; the eviction read spells out its
 * whole statement because it joins the owners.
 */
#include "VorlenkCore/Database/Queries/AttachmentQueries.h"

#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/SyncState.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"

#include <variant>

namespace vorlenk::AttachmentQueries {

namespace {

// The id breaks ties between rows created at the same moment, which keeps the order repeatable.
const QString byCreation = QStringLiteral(R"( ORDER BY "createdAt", "id")");
const QString visible = QStringLiteral(R"("syncState" <> ?)");

QString deleted() {
    return toRaw(SyncState::deleted);
}

// A row a Replace kept, waiting for the account's attachment that takes it over: it has no server
// identity, yet it is "synced" (or a tombstone), which no other row without one is.
const QString held = QStringLiteral(R"(("remoteID" IS NULL AND "syncState" IN (?, ?)))");

QString synced() {
    return toRaw(SyncState::synced);
}

// The owner column test and its argument.
std::pair<QString, QString> ownerCondition(const AttachmentOwner& owner) {
    // Only the fixed column test becomes SQL text; the id travels separately as a bound value.
    if (const auto* task = std::get_if<AttachmentOwner::Task>(&owner.value))
        return {QStringLiteral(R"("taskID" = ?)"), task->id.rawValue};
    return {QStringLiteral(R"("projectID" = ?)"),
            std::get<AttachmentOwner::Project>(owner.value).id.rawValue};
}

} // namespace

std::vector<Attachment> fetchAll(Connection& db) {
    return TableRows::fetchAll<Attachment>(db, visible + byCreation, {deleted()});
}

std::optional<Synced<Attachment>> fetchOne(Connection& db, const ID<Attachment>& id) {
    return SyncedTable::fetchSynced(db, id);
}

std::vector<Attachment> fetch(Connection& db, const AttachmentOwner& owner) {
    const auto [condition, value] = ownerCondition(owner);
    // The owner's placeholder comes before the one in the visibility test, hence the value first
    // and the deleted state second.
    return TableRows::fetchAll<Attachment>(db, condition + QStringLiteral(" AND ") + visible + byCreation,
                                           {value, deleted()});
}

std::vector<Synced<Attachment>> fetchAllStates(Connection& db, const AttachmentOwner& owner) {
    const auto [condition, value] = ownerCondition(owner);
    return TableRows::fetchAll<Synced<Attachment>>(db, condition + byCreation, {value});
}

std::vector<Attachment> fetchPendingUploads(Connection& db) {
    // The negated condition also covers tombstones, so no separate visibility test is needed:
    // without a server identity, a row in state "synced" or "deleted" drops out and one in any
    // other state stays.
    return TableRows::fetchAll<Attachment>(
        db, QStringLiteral(R"("remoteID" IS NULL AND NOT )") + held + byCreation, {synced(), deleted()});
}

std::vector<Attachment> fetchPendingDeletions(Connection& db) {
    return TableRows::fetchAll<Attachment>(db, QStringLiteral(R"("syncState" = ?)") + byCreation,
                                           {deleted()});
}

std::vector<Attachment> fetchHeldForAccount(Connection& db) {
    return TableRows::fetchAll<Attachment>(db, held + byCreation, {synced(), deleted()});
}

std::vector<Attachment> fetchEvictionCandidates(Connection& db) {
    // An attachment of a task has no project to join, so the project columns come back NULL.
    // COALESCE turns them into 0; a bare NULL = 0 would not be true and would drop the row. In the
    // ordering, IS NOT NULL gives 0 for a row never accessed and 1 otherwise, which puts the
    // former first.
    static const QString sql = QStringLiteral(
        "SELECT a.* FROM attachment a "
        "LEFT JOIN task t ON t.id = a.taskId "
        "LEFT JOIN project p ON p.id = a.projectId "
        "WHERE a.remoteId IS NOT NULL AND a.isPinned = 0 AND a.syncState <> ? "
        "AND COALESCE(t.isCompleted, 0) = 0 AND COALESCE(t.isLogged, 0) = 0 "
        "AND COALESCE(p.isCompleted, 0) = 0 AND COALESCE(p.isLogged, 0) = 0 "
        "ORDER BY (a.lastAccessedAt IS NOT NULL), a.lastAccessedAt ASC, a.createdAt ASC, a.id ASC");
    return db.fetchAll<Attachment>(sql, {deleted()}, &TableRecord<Attachment>::decode);
}

} // namespace vorlenk::AttachmentQueries
