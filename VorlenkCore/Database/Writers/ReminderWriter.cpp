#include "VorlenkCore/Database/ReminderWriter.h"

#include "VorlenkCore/Database/ReminderRow.h"
#include "VorlenkCore/Database/SyncedTable.h"

namespace vorlenk::ReminderWriter {

ReminderSnapshot remove(Connection& db, const ID<Reminder>& id, const QDateTime& now) {
    return SyncedTable::deleteRow(db, id, now);
}

} // namespace vorlenk::ReminderWriter
