/*
 * Reads reminders through the shared SyncedTable helpers; the visible list alone is sorted here,
 * in memory after loading.
 */
#include "VorlenkCore/Database/Queries/ReminderQueries.h"

#include "VorlenkCore/Database/Writers/SyncedTable.h"

#include <algorithm>

namespace vorlenk::ReminderQueries {

RecordRequest<Synced<Reminder>> visibleRequest() {
    return SyncedTable::visibleRequest<Reminder>();
}

std::optional<Synced<Reminder>> fetchSynced(Connection& db, const ID<Reminder>& id) {
    return SyncedTable::fetchSynced(db, id);
}

std::vector<Synced<Reminder>> fetchSynced(Connection& db, const std::vector<ID<Reminder>>& ids) {
    return SyncedTable::fetchSynced(db, ids);
}

std::vector<Reminder> fetchVisible(Connection& db) {
    auto reminders = SyncedTable::fetchVisible<Reminder>(db);
    // The stable sort leaves reminders that byTime does not tell apart in the order the database
    // returned them.
    std::stable_sort(reminders.begin(), reminders.end(), &Reminder::byTime);
    return reminders;
}

} // namespace vorlenk::ReminderQueries
