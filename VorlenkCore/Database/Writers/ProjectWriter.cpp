/*
 * Deletes a project along with the attachment rows that name it.
 */
#include "VorlenkCore/Database/Writers/ProjectWriter.h"

#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"

namespace vorlenk::ProjectWriter {

ProjectSnapshot remove(Connection& db, const ID<Project>& id, const QDateTime& now) {
    if (!SyncedTable::fetchSynced(db, id))
        return {id, std::nullopt};
    // Runs even when the project is then only tombstoned, so a tombstone keeps no attachment rows.
    db.execute(QStringLiteral(R"(DELETE FROM "attachment" WHERE "projectID" = ?)"), {id.rawValue});
    return SyncedTable::deleteRow(db, id, now);
}

} // namespace vorlenk::ProjectWriter
