/*
 * Deletes an area through the shared deleteRow, which returns a snapshot without a row for a
 * missing id.
 */
#include "VorlenkCore/Database/Writers/AreaWriter.h"

#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"

namespace vorlenk::AreaWriter {

AreaSnapshot remove(Connection& db, const ID<Area>& id, const QDateTime& now) {
    return SyncedTable::deleteRow(db, id, now);
}

} // namespace vorlenk::AreaWriter
