#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk {

// The one writer of task rows. Runs inside the caller's write transaction and passes every database error
// on unchanged; the caller stamps updatedAt and the sync columns before saving.
namespace TaskWriter {

// Updates the row with the task's id (inserts it when there is none) and replaces its tag links with one
// link per tag, in list order. A tag listed twice is stored once, at its first place, in the row's tag
// list and in its links alike.
void save(Connection& db, const Synced<TaskItem>& row);
// The same, over `before`, the row as just read in this transaction: only the changed columns are
// written, and the tag links only when the tag list changed.
void saveOver(Connection& db, const Synced<TaskItem>& before, const Synced<TaskItem>& row);
// The same for a task the table does not hold, as just read in this transaction: the row and its links
// are inserted without looking for earlier ones.
void insertNew(Connection& db, const Synced<TaskItem>& row);

// Removes the row and its tag links for good, with the attachment rows that name it (not their files).
// Leaves no tombstone: for sync paths on which a row must vanish without being pushed.
void hardDelete(Connection& db, const ID<TaskItem>& id);

} // namespace TaskWriter

} // namespace vorlenk
