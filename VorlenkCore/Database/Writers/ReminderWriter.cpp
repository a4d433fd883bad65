/*
 * Deletes a reminder through the shared deleteRow, where the time matters only if a tombstone is
 * kept.
 */
#include "VorlenkCore/Database/Writers/ReminderWriter.h"

#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"

namespace vorlenk::ReminderWriter {

ReminderSnapshot remove(Connection& db, const ID<Reminder>& id, const QDateTime& now) {
    return SyncedTable::deleteRow(db, id, now);
}

} // namespace vorlenk::ReminderWriter
