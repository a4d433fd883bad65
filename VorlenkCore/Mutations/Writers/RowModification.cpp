#include "VorlenkCore/Mutations/Writers/RowModification.h"

#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/Ranks/RankedEntity.h"

namespace vorlenk::MutationWriter {

namespace {

template <class Entity> QList<RankRow> rankRowsOf(Connection& db) {
    if constexpr (std::is_same_v<Entity, TaskItem>) {
        const std::vector<RankRow> rows = TaskQueries::fetchRankRows(db);
        return QList<RankRow>(rows.begin(), rows.end());
    } else {
        QList<RankRow> rows;
        for (const Entity& model : SyncedTable::fetchVisible<Entity>(db))
            rows.append(rankRow(model));
        return rows;
    }
}

template <class Entity> void guardOrder(Entity& record, std::optional<QList<RankRow>>& rows, Connection& db) {
    if (!record.order)
        return;
    if (!rows)
        rows = rankRowsOf<Entity>(db);
    const QString id = record.id.rawValue;
    const LexoRank guarded = RankResolver::guardRank(id, *record.order, *rows);
    record.order = guarded;
    for (RankRow& row : *rows) {
        if (row.id == id) {
            row.rank = guarded.rawValue;
            return;
        }
    }
    rows->append(RankRow{id, guarded.rawValue, std::nullopt, std::nullopt});
}

template <class Entity> constexpr bool hasOrder = RankedEntity<Entity>;

template <class Entity>
std::pair<std::vector<EntitySnapshot<Entity>>, std::vector<EntitySnapshot<Entity>>>
modify(const std::vector<ID<Entity>>& ids, const WriteContext& context,
       const std::function<void(Entity&)>& change) {
    const auto rows = SyncedRows::fetchByIds(context.db, ids);
    std::vector<EntitySnapshot<Entity>> before;
    std::vector<EntitySnapshot<Entity>> after;
    std::optional<QList<RankRow>> rankRows;
    for (const ID<Entity>& id : ids) {
        const auto found = rows.constFind(id.rawValue);
        // A tombstone is a row deleted here and not yet pushed: never edit it back to life.
        if (found == rows.constEnd() || !found->sync.isVisible()) {
            if constexpr (std::is_same_v<Entity, TaskItem>)
                continue;
            else
                throwMissing(id);
        }
        before.push_back({id, *found});
        Synced<Entity> working = *found;
        change(working.model);
        if constexpr (hasOrder<Entity>) {
            if (working.model.order != found->model.order)
                guardOrder(working.model, rankRows, context.db);
        }
        working.model.updatedAt = context.now;
        working.sync.markLocallyModified(context.now);
        SyncedRows::save(context.db, working);
        after.push_back({id, std::move(working)});
    }
    return {std::move(before), std::move(after)};
}

} // namespace

ChangeSet modifyTasks(const std::vector<ID<TaskItem>>& ids, const WriteContext& context,
                      const std::function<void(TaskItem&)>& change) {
    auto [before, after] = modify(ids, context, change);
    return ChangeSet::tasks(std::move(before), std::move(after));
}

ChangeSet modifyProjects(const std::vector<ID<Project>>& ids, const WriteContext& context,
                         const std::function<void(Project&)>& change) {
    auto [before, after] = modify(ids, context, change);
    return ChangeSet::projects(std::move(before), std::move(after));
}

ChangeSet modifyAreas(const std::vector<ID<Area>>& ids, const WriteContext& context,
                      const std::function<void(Area&)>& change) {
    auto [before, after] = modify(ids, context, change);
    return ChangeSet::areas(std::move(before), std::move(after));
}

ChangeSet modifyReminders(const std::vector<ID<Reminder>>& ids, const WriteContext& context,
                          const std::function<void(Reminder&)>& change) {
    auto [before, after] = modify(ids, context, change);
    return ChangeSet::reminders(std::move(before), std::move(after));
}

ChangeSet modifyCollections(const std::vector<ID<TaskCollection>>& ids, const WriteContext& context,
                            const std::function<void(TaskCollection&)>& change) {
    auto [before, after] = modify(ids, context, change);
    return ChangeSet::collections(std::move(before), std::move(after));
}

ChangeSet modifyPlans(const std::vector<ID<Plan>>& ids, const WriteContext& context,
                      const std::function<void(Plan&)>& change) {
    auto [before, after] = modify(ids, context, change);
    return ChangeSet::plans(std::move(before), std::move(after));
}

QList<RankRow> taskRankRows(Connection& db) {
    return rankRowsOf<TaskItem>(db);
}
QList<RankRow> projectRankRows(Connection& db) {
    return rankRowsOf<Project>(db);
}
QList<RankRow> areaRankRows(Connection& db) {
    return rankRowsOf<Area>(db);
}

void guardRank(TaskItem& task, std::optional<QList<RankRow>>& rows, Connection& db) {
    guardOrder(task, rows, db);
}
void guardRank(Project& project, std::optional<QList<RankRow>>& rows, Connection& db) {
    guardOrder(project, rows, db);
}
void guardRank(Area& area, std::optional<QList<RankRow>>& rows, Connection& db) {
    guardOrder(area, rows, db);
}

} // namespace vorlenk::MutationWriter
