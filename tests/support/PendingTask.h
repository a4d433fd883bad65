#pragma once

#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Sync/Tables/SyncWriter.h"

#include <QDateTime>
#include <QUuid>

namespace vorlenk::test {

// Writes an Inbox task made here at `now`, as the mutation handler leaves one that waits for its first
// push (or in `state`), under a new identifier, which it returns.
inline QString writePendingTask(AppDatabase& database, const QString& title, const QDateTime& now,
                                SyncState state = SyncState::created) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    TaskItem task;
    task.id = ID<TaskItem>(id);
    task.title = title;
    task.isInInbox = true;
    task.createdAt = now;
    task.updatedAt = now;
    SyncMeta meta;
    meta.syncState = state;
    meta.locallyModifiedAt = now;
    database.writer().write([&](Connection& db) { SyncedKind<TaskItem>::save(db, {task, meta}); });
    return id;
}

} // namespace vorlenk::test
