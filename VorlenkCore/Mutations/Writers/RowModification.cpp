#include "VorlenkCore/Mutations/Writers/RowModification.h"

#include "VorlenkCore/Database/Queries/RankNeighbourhood.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Ranks/RankResolver.h"
#include "VorlenkCore/Ranks/RankedEntity.h"

namespace vorlenk::MutationWriter {

namespace {

template <class Entity> constexpr RankNeighbourhood::RankTable rankTableOf() {
    if constexpr (std::is_same_v<Entity, TaskItem>)
        return RankNeighbourhood::RankTable::task;
    else if constexpr (std::is_same_v<Entity, Project>)
        return RankNeighbourhood::RankTable::project;
    else
        return RankNeighbourhood::RankTable::area;
}

// Reads the rows around the order as the table holds them now, rows saved earlier in the same call
// included, so that each guard sees the ranks the ones before it chose.
template <class Entity> void guardOrder(Entity& record, Connection& db) {
    if (!record.order)
        return;
    const QString id = record.id.rawValue;
    record.order = RankResolver::guardRank(
        id, *record.order, RankNeighbourhood::rowsForGuard(db, rankTableOf<Entity>(), id, *record.order));
}

template <class Entity> constexpr bool hasOrder = RankedEntity<Entity>;

template <class Entity>
std::pair<std::vector<EntitySnapshot<Entity>>, std::vector<EntitySnapshot<Entity>>>
modifyRead(const QHash<QString, Synced<Entity>>& rows, const std::vector<ID<Entity>>& ids,
           const WriteContext& context, const std::function<void(Entity&)>& change) {
    std::vector<EntitySnapshot<Entity>> before;
    std::vector<EntitySnapshot<Entity>> after;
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
                guardOrder(working.model, context.db);
        }
        working.model.updatedAt = context.now;
        working.sync.markLocallyModified(context.now);
        SyncedRows::saveOver(context.db, *found, working);
        after.push_back({id, std::move(working)});
    }
    return {std::move(before), std::move(after)};
}

template <class Entity>
std::pair<std::vector<EntitySnapshot<Entity>>, std::vector<EntitySnapshot<Entity>>>
modify(const std::vector<ID<Entity>>& ids, const WriteContext& context,
       const std::function<void(Entity&)>& change) {
    return modifyRead(SyncedRows::fetchByIds(context.db, ids), ids, context, change);
}

} // namespace

ChangeSet modifyTasks(const std::vector<ID<TaskItem>>& ids, const WriteContext& context,
                      const std::function<void(TaskItem&)>& change) {
    auto [before, after] = modify(ids, context, change);
    return ChangeSet::tasks(std::move(before), std::move(after));
}

ChangeSet modifyReadTasks(const QHash<QString, Synced<TaskItem>>& rows, const std::vector<ID<TaskItem>>& ids,
                          const WriteContext& context, const std::function<void(TaskItem&)>& change) {
    auto [before, after] = modifyRead(rows, ids, context, change);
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
    const std::vector<RankRow> rows = TaskQueries::fetchRankRows(db);
    return QList<RankRow>(rows.begin(), rows.end());
}

void guardRank(TaskItem& task, Connection& db) {
    guardOrder(task, db);
}
void guardRank(Project& project, Connection& db) {
    guardOrder(project, db);
}
void guardRank(Area& area, Connection& db) {
    guardOrder(area, db);
}

} // namespace vorlenk::MutationWriter
