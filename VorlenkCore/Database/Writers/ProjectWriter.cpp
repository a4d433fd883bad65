#include "VorlenkCore/Database/ProjectWriter.h"

#include "VorlenkCore/Database/ProjectRow.h"
#include "VorlenkCore/Database/SyncedTable.h"

namespace vorlenk::ProjectWriter {

ProjectSnapshot remove(Connection& db, const ID<Project>& id, const QDateTime& now) {
    if (!SyncedTable::fetchSynced(db, id))
        return {id, std::nullopt};
    db.execute(QStringLiteral(R"(DELETE FROM "attachment" WHERE "projectID" = ?)"), {id.rawValue});
    return SyncedTable::deleteRow(db, id, now);
}

} // namespace vorlenk::ProjectWriter
