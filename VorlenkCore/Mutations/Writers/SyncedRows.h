#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/AreaRow.h"
#include "VorlenkCore/Database/Rows/ChangedColumns.h"
#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Rows/ProjectRow.h"
#include "VorlenkCore/Database/Rows/ReminderRow.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkCore/Database/Rows/TaskCollectionRow.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"

#include <QHash>
#include <QSet>
#include <type_traits>
#include <vector>

// The row reads and writes of the database layer in the shapes the mutation writers use: rows looked up
// by id text, and one save for every kind that sends tasks through the task writer.
namespace vorlenk::SyncedRows {

// The rows whose id is listed, in any sync state, keyed by id text; ids without a row have no entry.
template <class Entity>
QHash<QString, Synced<Entity>> fetchByIds(Connection& db, const std::vector<ID<Entity>>& ids) {
    QHash<QString, Synced<Entity>> rows;
    for (auto& row : SyncedTable::fetchSynced(db, ids))
        rows.insert(row.model.id.rawValue, std::move(row));
    return rows;
}

// The live rows of the listed ids, in list order and each once; tombstones count as missing.
template <class Entity>
std::vector<Synced<Entity>> liveRows(Connection& db, const std::vector<ID<Entity>>& ids) {
    const auto rows = fetchByIds(db, ids);
    std::vector<Synced<Entity>> result;
    QSet<QString> seen;
    for (const ID<Entity>& id : ids) {
        const auto found = rows.constFind(id.rawValue);
        if (found == rows.constEnd() || !found->sync.isVisible() || seen.contains(id.rawValue))
            continue;
        seen.insert(id.rawValue);
        result.push_back(*found);
    }
    return result;
}

// The models of `liveRows`.
inline std::vector<TaskItem> liveTasks(Connection& db, const std::vector<ID<TaskItem>>& ids) {
    std::vector<TaskItem> tasks;
    for (auto& row : liveRows(db, ids))
        tasks.push_back(std::move(row.model));
    return tasks;
}

// Updates the row with the record's id in every column, or inserts it. A task's tag links are rewritten
// from its tagIds.
inline void save(Connection& db, const Synced<TaskItem>& row) {
    TaskWriter::save(db, row);
}
template <class Entity> void save(Connection& db, const Synced<Entity>& row) {
    TableRows::save(db, row);
}

// Writes `row` over `before`, the row as read in this transaction: only the columns that changed are set,
// so a change to many rows leaves the indexes over their other columns (and a task's tag links, when its
// tags stay) as they are. The row ends as save() would leave it. A row that did not change at all is
// still written whole, as save() writes it: the commit then tells whoever follows the workspace of the
// row, as an edit that changed nothing always has.
template <class Entity>
void saveOver(Connection& db, const Synced<Entity>& before, const Synced<Entity>& row) {
    if (before == row)
        save(db, row);
    else if constexpr (std::is_same_v<Entity, TaskItem>)
        TaskWriter::saveOver(db, before, row);
    else
        TableRows::saveOver(db, before, row);
}

// Removes the row by primary key, leaving no tombstone; nothing happens when there is none.
template <class Entity> void removeRow(Connection& db, const ID<Entity>& id) {
    TableRows::remove(db, TableRecord<Entity>::table, TableRecord<Entity>::primaryKey,
                      RowValues().set(Entity::Field::id, id));
}

} // namespace vorlenk::SyncedRows
