#include "VorlenkCore/Database/AreaWriter.h"

#include "VorlenkCore/Database/AreaRow.h"
#include "VorlenkCore/Database/SyncedTable.h"

namespace vorlenk::AreaWriter {

AreaSnapshot remove(Connection& db, const ID<Area>& id, const QDateTime& now) {
    return SyncedTable::deleteRow(db, id, now);
}

} // namespace vorlenk::AreaWriter
