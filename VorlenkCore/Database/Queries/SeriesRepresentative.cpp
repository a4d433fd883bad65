/*
 * Picks one occurrence of a series by trying up to three queries in turn and stopping at the first
 * that finds a row.
 */
#include "VorlenkCore/Database/Queries/SeriesRepresentative.h"

#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"

namespace vorlenk {

std::optional<Synced<TaskItem>> representativeInstance(const ID<TaskItem>& templateId, Connection& db) {
    // These two placeholders are the only ones in all three queries, so one argument list,
    // template id first, serves each of them.
    const QString base = QStringLiteral(R"("templateId" = ? AND "isTemplate" = 0 AND "syncState" <> ?)");
    const StatementArguments arguments{templateId.rawValue, toRaw(SyncState::deleted)};
    const QString earliest = QStringLiteral(R"( ORDER BY "occurrenceDate" ASC, "id" ASC LIMIT 1)");
    if (auto known = TableRows::fetchOne<Synced<TaskItem>>(
            db, base + QStringLiteral(R"( AND "lastSyncedAt" IS NOT NULL)") + earliest, arguments))
        return known;
    if (auto open = TableRows::fetchOne<Synced<TaskItem>>(
            db,
            base + QStringLiteral(R"( AND "isCompleted" = 0 AND "isLogged" = 0 AND "isTrashed" = 0)") +
                earliest,
            arguments))
        return open;
    // Reached only when no visible occurrence carries a lastSyncedAt and none is open.
    return TableRows::fetchOne<Synced<TaskItem>>(
        db, base + QStringLiteral(R"( ORDER BY "occurrenceDate" DESC, "id" DESC LIMIT 1)"), arguments);
}

} // namespace vorlenk
