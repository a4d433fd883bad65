#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/AreaRow.h"
#include "VorlenkCore/Database/PlanRow.h"
#include "VorlenkCore/Database/ProjectRow.h"
#include "VorlenkCore/Database/ReminderRow.h"
#include "VorlenkCore/Database/Synced.h"
#include "VorlenkCore/Database/TableRows.h"
#include "VorlenkCore/Database/TagRow.h"
#include "VorlenkCore/Database/TaskCollectionRow.h"
#include "VorlenkCore/Database/TaskItemRow.h"
#include "VorlenkCore/Mutations/EntitySnapshot.h"

#include <QDateTime>
#include <QHash>
#include <optional>
#include <vector>

namespace vorlenk {

// Reads and writes of stored rows, sync columns included, as the writers need them: by primary key in
// any sync state (tombstones included), saved whole, and deleted by the tombstone rule.
namespace SyncedRows {

// The rows whose id is listed, in one query per few hundred ids, keyed by id text; ids without a row
// have no entry.
template <class Entity>
QHash<QString, Synced<Entity>> fetchByIds(Connection& db, const std::vector<ID<Entity>>& ids) {
    QHash<QString, Synced<Entity>> rows;
    constexpr size_t chunk = 500;
    for (size_t start = 0; start < ids.size(); start += chunk) {
        const size_t end = std::min(ids.size(), start + chunk);
        QStringList placeholders;
        StatementArguments arguments;
        for (size_t i = start; i < end; ++i) {
            placeholders.append(QStringLiteral("?"));
            arguments.push_back(ids[i].rawValue);
        }
        const QString condition = QStringLiteral(R"("id" IN (%1))").arg(placeholders.join(u','));
        for (auto& row : TableRows::fetchAll<Synced<Entity>>(db, condition, arguments))
            rows.insert(row.model.id.rawValue, std::move(row));
    }
    return rows;
}

template <class Entity> std::optional<Synced<Entity>> fetchOne(Connection& db, const ID<Entity>& id) {
    return TableRows::fetchOne<Synced<Entity>>(db, QStringLiteral(R"("id" = ?)"), {id.rawValue});
}

// The rows that are no deletion tombstones.
template <class Entity> std::vector<Synced<Entity>> fetchVisible(Connection& db) {
    return TableRows::fetchAll<Synced<Entity>>(db, QStringLiteral(R"("syncState" <> 'deleted')"));
}

// Updates the row with the record's id in every column, or inserts it. A task's tag links are rewritten
// from its tagIds.
void save(Connection& db, const Synced<TaskItem>& row);
template <class Entity> void save(Connection& db, const Synced<Entity>& row) {
    TableRows::save(db, row);
}

// Removes the row by primary key; nothing happens when there is none.
template <class Entity> void removeRow(Connection& db, const ID<Entity>& id) {
    db.execute(QStringLiteral(R"(DELETE FROM "%1" WHERE "id" = ?)").arg(TableRecord<Entity>::table),
               {id.rawValue});
}

// The deletion of a tag, project, area, reminder, collection or plan row: none stored changes nothing; a
// row never synced ("new") is removed; any other becomes a tombstone ("deleted", modified now) with its
// record untouched. Returns the row as it is afterwards. A project's attachment rows go whenever a row is
// stored.
template <class Entity>
EntitySnapshot<Entity> deleteRow(Connection& db, const ID<Entity>& id, const QDateTime& now);

extern template EntitySnapshot<Tag> deleteRow(Connection&, const ID<Tag>&, const QDateTime&);
extern template EntitySnapshot<Project> deleteRow(Connection&, const ID<Project>&, const QDateTime&);
extern template EntitySnapshot<Area> deleteRow(Connection&, const ID<Area>&, const QDateTime&);
extern template EntitySnapshot<Reminder> deleteRow(Connection&, const ID<Reminder>&, const QDateTime&);
extern template EntitySnapshot<TaskCollection> deleteRow(Connection&, const ID<TaskCollection>&,
                                                         const QDateTime&);
extern template EntitySnapshot<Plan> deleteRow(Connection&, const ID<Plan>&, const QDateTime&);

} // namespace SyncedRows

} // namespace vorlenk
