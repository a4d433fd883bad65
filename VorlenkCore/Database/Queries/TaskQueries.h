#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/RecordRequest.h"
#include "VorlenkCore/Database/Rows/SharedRowTexts.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Gtd/ContainerKey.h"
#include "VorlenkCore/Ranks/RankRow.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Values/GtdList.h"

#include <optional>
#include <vector>

namespace vorlenk {

struct Tag;

using TaskRequest = RecordRequest<Synced<TaskItem>>;

// The shared reads of the "task" table. Each runs on the caller's connection inside the caller's
// transaction and passes every database error on unchanged. List reads leave out rows marked deleted;
// reads by id return rows in any sync state. Results come in no particular order unless stated.
namespace TaskQueries {

// The ladder of requests: visible ⊃ untrashed ⊃ active; trashed is visible and trashed. A task in a
// trashed project is visible but neither active, logged nor trashed.
TaskRequest visibleRequest();
// Visible, not trashed, and not in a trashed project.
TaskRequest untrashedRequest();
// Untrashed, logged as asked, and not a series template.
TaskRequest activeRequest(bool logged);
TaskRequest trashedRequest();

std::optional<TaskItem> fetchOne(Connection& db, const ID<TaskItem>& id);
std::optional<Synced<TaskItem>> fetchSynced(Connection& db, const ID<TaskItem>& id);
// Each existing row once, however often its id is listed; no query for an empty list.
std::vector<Synced<TaskItem>> fetchSynced(Connection& db, const std::vector<ID<TaskItem>>& ids);

// The tasks of the request's rows; only the task columns are read, the sync columns are judged by SQL.
std::vector<TaskItem> fetchModels(Connection& db, const TaskRequest& request);
std::vector<TaskItem> fetchVisible(Connection& db);
// What forEachWithin reads: the rowid first, then every column.
const QString& rowsWithinSql();
// Of a row of rowsWithinSql: whether it is marked deleted, and its id.
bool isDeletedRow(const Row& row);
QString deletedRowId(const Row& row);
// The rows whose rowid lies in [first, last] (one part of a read split by rowid), in rowid order and one
// pass: each visible task decoded with the ids of `ids` and handed over as onTask(rowid, TaskItem&&), and
// of each row marked deleted only its rowid and id, as onDeleted(rowid, QString&&).
template <class Visible, class Deleted>
void forEachWithin(Connection& db, qint64 first, qint64 last, SharedRowTexts& ids, Visible&& onTask,
                   Deleted&& onDeleted) {
    db.forEach(rowsWithinSql(), {first, last}, [&](const Row& row) {
        const qint64 rowid = row.get<qint64>(0);
        if (isDeletedRow(row))
            onDeleted(rowid, deletedRowId(row));
        else
            onTask(rowid, TableRecord<TaskItem>::decodeSharing(row, ids));
    });
}
// The lowest and highest rowid of the table's rows in any state; none while it is empty.
std::optional<std::pair<qint64, qint64>> rowidBounds(Connection& db);
std::vector<TaskItem> fetchActive(Connection& db);
std::vector<TaskItem> fetchLogged(Connection& db);
std::vector<TaskItem> fetchTrashed(Connection& db);

// The parent's active subtasks in manual order.
std::vector<TaskItem> fetchChildren(Connection& db, const ID<TaskItem>& parentId);
// The active tasks among which moved tasks are placed in a container; the view matters only for the
// uncategorized container, where the inbox takes top-level tasks marked for it or without project and area.
std::vector<TaskItem> fetchSiblings(Connection& db, const ContainerKey& container,
                                    const std::optional<GtdList>& view);
// The request fetchSiblings reads, for callers that narrow or order it further.
TaskRequest siblingsRequest(const ContainerKey& container, const std::optional<GtdList>& view);
// The tasks of the request's rows whose `column` (one of the table's own column names, never outside
// text) holds one of `values`; long lists are read in batches within SQLite's limit on bound arguments.
std::vector<TaskItem> fetchModelsIn(Connection& db, const TaskRequest& request, QLatin1String column,
                                    const QStringList& values);
// Every task linked to the tag, in any state (trashed and deleted rows included).
std::vector<Synced<TaskItem>> fetchTagged(Connection& db, const ID<Tag>& tagId);

// One rank row per visible task (trashed, logged and template rows included), read from four columns
// only. An order that is not a valid rank reads as unranked.
std::vector<RankRow> fetchRankRows(Connection& db);

} // namespace TaskQueries

} // namespace vorlenk
