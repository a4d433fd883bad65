#include "VorlenkCore/Mutations/SyncedRows.h"

#include "VorlenkCore/Database/TaskTagRow.h"

namespace vorlenk::SyncedRows {

void save(Connection& db, const Synced<TaskItem>& row) {
    TableRows::save(db, row);
    db.execute(QStringLiteral(R"(DELETE FROM "task_tags" WHERE "taskId" = ?)"), {row.model.id.rawValue});
    for (const ID<Tag>& tagId : row.model.tagIds) {
        // A repeated tag id links once.
        db.execute(QStringLiteral(R"(INSERT OR IGNORE INTO "task_tags" ("taskId", "tagId") VALUES (?, ?))"),
                   {row.model.id.rawValue, tagId.rawValue});
    }
}

template <class Entity>
EntitySnapshot<Entity> deleteRow(Connection& db, const ID<Entity>& id, const QDateTime& now) {
    auto stored = fetchOne<Entity>(db, id);
    if (!stored)
        return {id, std::nullopt};
    if constexpr (std::is_same_v<Entity, Project>)
        db.execute(QStringLiteral(R"(DELETE FROM "attachment" WHERE "projectID" = ?)"), {id.rawValue});
    if (stored->sync.syncState == SyncState::created) {
        removeRow<Entity>(db, id);
        return {id, std::nullopt};
    }
    stored->sync.markDeleted(now);
    save(db, *stored);
    return {id, std::move(stored)};
}

template EntitySnapshot<Tag> deleteRow(Connection&, const ID<Tag>&, const QDateTime&);
template EntitySnapshot<Project> deleteRow(Connection&, const ID<Project>&, const QDateTime&);
template EntitySnapshot<Area> deleteRow(Connection&, const ID<Area>&, const QDateTime&);
template EntitySnapshot<Reminder> deleteRow(Connection&, const ID<Reminder>&, const QDateTime&);
template EntitySnapshot<TaskCollection> deleteRow(Connection&, const ID<TaskCollection>&, const QDateTime&);
template EntitySnapshot<Plan> deleteRow(Connection&, const ID<Plan>&, const QDateTime&);

} // namespace vorlenk::SyncedRows
