/*
 * Builds task conditions as layered requests and runs them on the caller's connection. Each layer
 * narrows the one before: visible drops tombstones, untrashed drops trashed tasks and those in
 * trashed projects, active drops templates and picks either logged or unlogged tasks, and the
 * sibling request adds the container. List reads hand such a request to fetchModels, while the
 * single-row lookups by id skip the layers and so see tombstones. Separate helpers support reading
 * the table by rowid ranges, where deleted rows are told apart row by row.
 */
#include "VorlenkCore/Database/Queries/TaskQueries.h"

#include "Platform/Util/Overloaded.h"
#include "VorlenkCore/Database/Rows/RowColumns.h"
#include "VorlenkCore/Database/Rows/TaskTagRow.h"
#include "VorlenkCore/Database/Writers/SyncedTable.h"
#include "VorlenkCore/Ranks/RankOrder.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace vorlenk::TaskQueries {

namespace {

// The unary plus keeps SQLite from reading every top-level row through the parent index: a container's
// rows are read through its own index or in rank order, a few beside a slot at a time.
const QString topLevel = QStringLiteral(R"(+"parentId" IS NULL)");

} // namespace

TaskRequest visibleRequest() {
    return TaskRequest().filter(QStringLiteral(R"("syncState" <> ?)"), {toRaw(SyncState::deleted)});
}

// A task drops out by its own flag or by its project's. NOT EXISTS keeps tasks without a project,
// which an inner join would lose. The subquery refers to the outer table as task, so that name
// must stay valid in the statement.
TaskRequest untrashedRequest() {
    return visibleRequest()
        .filter(QStringLiteral(R"("isTrashed" = ?)"), {false})
        .filter(QStringLiteral(
            "NOT EXISTS (SELECT 1 FROM project p WHERE p.id = task.projectId AND p.isTrashed = 1)"));
}

TaskRequest activeRequest(bool logged) {
    // Fixed flags stay literal: a bound flag that a partial index's condition mentions makes SQLite
    // prepare the statement anew on every use.
    return untrashedRequest().filter(logged ? QStringLiteral(R"("isLogged" = 1 AND "isTemplate" = 0)")
                                            : QStringLiteral(R"("isLogged" = 0 AND "isTemplate" = 0)"));
}

// Looks at the task's own flag alone: an untrashed task in a trashed project appears neither here
// nor in untrashedRequest. Templates and logged tasks are included.
TaskRequest trashedRequest() {
    return visibleRequest().filter(QStringLiteral(R"("isTrashed" = ?)"), {true});
}

std::optional<TaskItem> fetchOne(Connection& db, const ID<TaskItem>& id) {
    return TableRows::fetchOne<TaskItem>(db, QStringLiteral(R"("id" = ?)"), {id.rawValue});
}

std::optional<Synced<TaskItem>> fetchSynced(Connection& db, const ID<TaskItem>& id) {
    return TableRows::fetchOne<Synced<TaskItem>>(db, QStringLiteral(R"("id" = ?)"), {id.rawValue});
}

std::vector<Synced<TaskItem>> fetchSynced(Connection& db, const std::vector<ID<TaskItem>>& ids) {
    return SyncedTable::fetchSynced(db, ids);
}

std::vector<TaskItem> fetchModels(Connection& db, const TaskRequest& request) {
    // The request's condition already judges the sync state; only the task's own columns are decoded.
    return TableRows::fetchAll<TaskItem>(db, request.sqlCondition(), request.arguments());
}

std::vector<TaskItem> fetchVisible(Connection& db) {
    return fetchModels(db, visibleRequest());
}

namespace {

// Where a row of rowsWithinSql holds its sync state and id, found by name at the statement's first row.
struct WithinColumns {
    int syncState;
    int id;

    static WithinColumns of(const Row& row) {
        return {row.index(SyncMeta::Column::syncState), row.index(TaskItem::Field::id)};
    }
};

} // namespace

// BETWEEN includes both ends, so consecutive ranges must not share one: bounds 1 and 1000 can be
// read as 1 to 500, then 501 to 1000. No sync state is tested, so deleted rows come along and
// isDeletedRow is needed to spot them.
const QString& rowsWithinSql() {
    static const QString sql = QStringLiteral(R"(SELECT rowid, * FROM "task" WHERE rowid BETWEEN ? AND ?)");
    return sql;
}

// Compares the stored bytes without building a QString for each row; a null state counts as not
// deleted.
bool isDeletedRow(const Row& row) {
    static const QByteArray deleted = toRaw(SyncState::deleted).toUtf8();
    const std::optional<QByteArrayView> state =
        row.textBytes(row.layout<WithinColumns>(&WithinColumns::of).syncState);
    return state && *state == QByteArrayView(deleted);
}

QString deletedRowId(const Row& row) {
    return RowColumns::required<QString>(row, row.layout<WithinColumns>(&WithinColumns::of).id);
}

std::optional<std::pair<qint64, qint64>> rowidBounds(Connection& db) {
    // Apart, each reads one end of the table's tree; together in one select they would read every row.
    const auto bounds = db.fetchOne<std::pair<std::optional<qint64>, std::optional<qint64>>>(
        QStringLiteral(R"(SELECT (SELECT min(rowid) FROM "task"), (SELECT max(rowid) FROM "task"))"), {},
        [](const Row& row) {
            return std::pair{row.getOptional<qint64>(0), row.getOptional<qint64>(1)};
        });
    // On an empty table the select still yields a row, with both values null, so the values are
    // checked as well as the row.
    if (!bounds || !bounds->first || !bounds->second)
        return std::nullopt;
    return std::pair{*bounds->first, *bounds->second};
}

std::vector<TaskItem> fetchActive(Connection& db) {
    return fetchModels(db, activeRequest(false));
}

std::vector<TaskItem> fetchLogged(Connection& db) {
    return fetchModels(db, activeRequest(true));
}

std::vector<TaskItem> fetchTrashed(Connection& db) {
    return fetchModels(db, trashedRequest());
}

// Logged, trashed and template children are left out. The request sets no order, so the rank order
// is applied afterwards.
std::vector<TaskItem> fetchChildren(Connection& db, const ID<TaskItem>& parentId) {
    auto children = fetchModels(
        db, activeRequest(false).filter(QStringLiteral(R"("parentId" = ?)"), {parentId.rawValue}));
    std::sort(children.begin(), children.end(),
              [](const TaskItem& a, const TaskItem& b) { return RankOrder::precedes(a, b); });
    return children;
}

std::vector<TaskItem> fetchSiblings(Connection& db, const ContainerKey& container,
                                    const std::optional<GtdList>& view) {
    return fetchModels(db, siblingsRequest(container, view));
}

std::vector<TaskItem> fetchModelsIn(Connection& db, const TaskRequest& request, QLatin1String column,
                                    const QStringList& values) {
    // SQLite limits the bound parameters of a statement, and the request's own arguments come on
    // top of these. 1200 values take three queries of 500, 500 and 200; an empty list takes none.
    // Rows come batch by batch without an overall order, and the values must be distinct for each
    // row to come once, since a repeat in a later batch returns its rows again.
    constexpr qsizetype valuesPerQuery = 500;
    std::vector<TaskItem> result;
    for (qsizetype start = 0; start < values.size(); start += valuesPerQuery) {
        const QStringList batch = values.mid(start, valuesPerQuery);
        StatementArguments arguments;
        for (const QString& value : batch)
            arguments.emplace_back(value);
        QStringList marks(batch.size(), QStringLiteral("?"));
        auto rows = fetchModels(
            db,
            request.filter(QStringLiteral(R"("%1" IN (%2))").arg(column, marks.join(QStringLiteral(", "))),
                           arguments));
        std::move(rows.begin(), rows.end(), std::back_inserter(result));
    }
    return result;
}

// Only the uncategorized container looks at the view. The date and status groups do not use their
// key, so they span every active top-level task; TodayDue adds no filter at all and so takes in
// subtasks too.
TaskRequest siblingsRequest(const ContainerKey& container, const std::optional<GtdList>& view) {
    const TaskRequest active = activeRequest(false);
    const TaskRequest scope = std::visit(
        Overloaded{
            [&](const ContainerKey::Project& key) {
                return active.filter(QStringLiteral(R"("projectId" = ?)"), {key.id.rawValue})
                    .filter(topLevel);
            },
            [&](const ContainerKey::Area& key) {
                // A task that has a project is left out even when it carries this area.
                return active
                    .filter(QStringLiteral(R"("areaId" = ? AND "projectId" IS NULL)"), {key.id.rawValue})
                    .filter(topLevel);
            },
            [&](const ContainerKey::Subtasks& key) {
                return active.filter(QStringLiteral(R"("parentId" = ?)"), {key.parentId.rawValue});
            },
            [&](const ContainerKey::DateGroup&) { return active.filter(topLevel); },
            [&](const ContainerKey::StatusGroup&) { return active.filter(topLevel); },
            [&](const ContainerKey::Uncategorized&) {
                // An absent view is unequal to inbox, so it takes this branch too.
                if (view != GtdList::inbox)
                    return active.filter(topLevel);
                // A task flagged for the inbox counts even when it has a project or an area; an
                // unflagged one must have neither.
                return active.filter(topLevel).filter(
                    QStringLiteral(R"("isInInbox" = ? OR ("projectId" IS NULL AND "areaId" IS NULL))"),
                    {true});
            },
            [&](const ContainerKey::TodayDue&) { return active; },
        },
        container.value);
    return scope;
}

// Works in two steps, from link rows to task ids and from ids to tasks, with no trash filter of
// its own.
std::vector<Synced<TaskItem>> fetchTagged(Connection& db, const ID<Tag>& tagId) {
    const auto links =
        TableRows::fetchAll<TaskTagRow>(db, QStringLiteral(R"("tagId" = ?)"), {tagId.rawValue});
    std::vector<ID<TaskItem>> taskIds;
    taskIds.reserve(links.size());
    for (const auto& link : links)
        taskIds.push_back(link.taskId);
    return fetchSynced(db, taskIds);
}

// Reads four columns row by row instead of decoding whole tasks. Logged, trashed and template rows
// are included, because only the sync state is filtered.
std::vector<RankRow> fetchRankRows(Connection& db) {
    const TaskRequest visible = visibleRequest();
    std::vector<RankRow> rows;
    db.forEach(QStringLiteral(R"(SELECT "id", "order", "parentId", "createdAt" FROM "task" WHERE )") +
                   visible.sqlCondition(),
               visible.arguments(), [&](const Row& row) {
                   const auto rank = RowColumns::rank(row, TaskItem::Field::order);
                   // A task for which no rank can be read stays in the list with an empty one.
                   rows.push_back(RankRow{
                       .id = RowColumns::required<QString>(row, TaskItem::Field::id),
                       .rank = rank ? std::optional<QString>(rank->rawValue()) : std::nullopt,
                       .parentId = RowColumns::optional<QString>(row, TaskItem::Field::parentId),
                       .createdAt = RankRow::createdAtKey(
                           RowColumns::required<QDateTime>(row, TaskItem::Field::createdAt)),
                   });
               });
    return rows;
}

} // namespace vorlenk::TaskQueries
