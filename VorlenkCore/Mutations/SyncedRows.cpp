/*
 * Saves task rows through TaskWriter and deletes rows of the other entities by reading the stored
 * row first and letting its sync state decide between removal and a tombstone.
 */
#include "VorlenkCore/Mutations/SyncedRows.h"

#include "VorlenkCore/Database/AreaWriter.h"
#include "VorlenkCore/Database/ProjectWriter.h"
#include "VorlenkCore/Database/ReminderWriter.h"
#include "VorlenkCore/Database/TagWriter.h"
#include "VorlenkCore/Database/TaskWriter.h"

namespace vorlenk::SyncedRows {

// For a task this overload is chosen over the template in the header, which would bypass
// TaskWriter.
void save(Connection& db, const Synced<TaskItem>& row) {
    TaskWriter::save(db, row);
}

template <class Entity>
EntitySnapshot<Entity> deleteRow(Connection& db, const ID<Entity>& id, const QDateTime& now) {
    auto stored = fetchOne<Entity>(db, id);
    if (!stored)
        return {id, std::nullopt};
    if (stored->sync.syncState == SyncState::created) {
        removeRow<Entity>(db, id);
        return {id, std::nullopt};
    }
    stored->sync.markDeleted(now);
    save(db, *stored);
    // The snapshot carries the tombstone as saved, while the two returns above carry no row.
    return {id, std::move(stored)};
}

// The template's body is visible in this source file alone, so a further entity type needs an
// instantiation here and its extern declaration in the header, or callers fail to link.
template EntitySnapshot<Tag> deleteRow(Connection&, const ID<Tag>&, const QDateTime&);
template EntitySnapshot<Project> deleteRow(Connection&, const ID<Project>&, const QDateTime&);
template EntitySnapshot<Area> deleteRow(Connection&, const ID<Area>&, const QDateTime&);
template EntitySnapshot<Reminder> deleteRow(Connection&, const ID<Reminder>&, const QDateTime&);
template EntitySnapshot<TaskCollection> deleteRow(Connection&, const ID<TaskCollection>&, const QDateTime&);
template EntitySnapshot<Plan> deleteRow(Connection&, const ID<Plan>&, const QDateTime&);

} // namespace vorlenk::SyncedRows
