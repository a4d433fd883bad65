#include "VorlenkCore/Mutations/RestoreWriter.h"

#include "VorlenkCore/Database/AreaWriter.h"
#include "VorlenkCore/Database/ProjectWriter.h"
#include "VorlenkCore/Database/ReminderWriter.h"
#include "VorlenkCore/Database/TagWriter.h"
#include "VorlenkCore/Mutations/RowModification.h"
#include "VorlenkCore/Mutations/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/TaskDeletionWriter.h"

namespace vorlenk::MutationWriter {

namespace {

template <class Entity>
void guardRestoredRank(Entity& model, const std::optional<Synced<Entity>>& stored,
                       std::optional<QList<RankRow>>& rows, Connection& db) {
    const auto text = [](const std::optional<LexoRank>& rank) {
        return rank ? std::optional(rank->rawValue) : std::nullopt;
    };
    const std::optional<QString> storedOrder = stored ? text(stored->model.order) : std::nullopt;
    if (text(model.order) == storedOrder)
        return;
    if constexpr (std::is_same_v<Entity, TaskItem>)
        guardTaskRank(model, rows, db);
    else if constexpr (std::is_same_v<Entity, Project>)
        guardProjectRank(model, rows, db);
    else
        guardAreaRank(model, rows, db);
}

// Task deletion takes reminders and attachments with it. A tombstone it leaves alone is reported as
// stored, so that the after entry says what the table holds.
TaskSnapshot deleteTask(const ID<TaskItem>& id, const std::optional<Synced<TaskItem>>& stored,
                        const WriteContext& context) {
    const ChangeSet deleted = deleteTasks({id}, context);
    if (deleted.after.empty())
        return {id, stored};
    return deleted.after.front();
}

// The kind's own deletion: a row the server never saw goes, any other becomes a tombstone.
template <class Entity>
EntitySnapshot<Entity> deleteRow(const ID<Entity>& id, const std::optional<Synced<Entity>>& stored,
                                 const WriteContext& context) {
    if constexpr (std::is_same_v<Entity, TaskItem>)
        return deleteTask(id, stored, context);
    else if constexpr (std::is_same_v<Entity, Tag>)
        return TagWriter::remove(context.db, id, context.now);
    else if constexpr (std::is_same_v<Entity, Project>)
        return ProjectWriter::remove(context.db, id, context.now);
    else if constexpr (std::is_same_v<Entity, Area>)
        return AreaWriter::remove(context.db, id, context.now);
    else if constexpr (std::is_same_v<Entity, Reminder>)
        return ReminderWriter::remove(context.db, id, context.now);
    else
        return SyncedTable::deleteRow(context.db, id, context.now);
}

template <class Entity>
std::pair<std::vector<EntitySnapshot<Entity>>, std::vector<EntitySnapshot<Entity>>>
restoreKind(const std::vector<EntitySnapshot<Entity>>& snapshots, const WriteContext& context) {
    std::vector<EntitySnapshot<Entity>> before;
    std::vector<EntitySnapshot<Entity>> after;
    std::optional<QList<RankRow>> rankRows;
    for (const EntitySnapshot<Entity>& snapshot : snapshots) {
        const std::optional<Synced<Entity>> stored = SyncedTable::fetchSynced(context.db, snapshot.id);
        before.push_back({snapshot.id, stored});
        if constexpr (std::is_same_v<Entity, Reminder>) {
            if (!snapshot.asksForGone() &&
                !SyncedTable::fetchSynced(context.db, snapshot.row->model.taskId)) {
                after.push_back({snapshot.id, stored});
                continue;
            }
        }
        if (snapshot.asksForGone()) {
            after.push_back(deleteRow(snapshot.id, stored, context));
            continue;
        }
        Synced<Entity> row{snapshot.row->model, stored ? stored->sync : SyncMeta::fresh(context.now)};
        row.sync.markLocallyModified(context.now);
        if constexpr (std::is_same_v<Entity, TaskItem>)
            carryRuleRevision(row.model, stored ? std::optional(stored->model) : std::nullopt);
        if constexpr (std::is_same_v<Entity, TaskItem> || std::is_same_v<Entity, Project> ||
                      std::is_same_v<Entity, Area>)
            guardRestoredRank(row.model, stored, rankRows, context.db);
        SyncedRows::save(context.db, row);
        after.push_back({snapshot.id, std::move(row)});
    }
    return {std::move(before), std::move(after)};
}

bool ruleChanged(const TaskItem& restored, const TaskItem& stored) {
    if (!restored.recurrence)
        return false;
    if (!stored.recurrence)
        return true;
    RecurrenceRule restoredRule = *restored.recurrence;
    restoredRule.materialisedThrough = stored.recurrence->materialisedThrough;
    return restoredRule != *stored.recurrence;
}

} // namespace

void carryRuleRevision(TaskItem& restored, const std::optional<TaskItem>& stored) {
    if (!restored.isTemplate || !stored)
        return;
    restored.ruleAckedRev = stored->ruleAckedRev;
    restored.ruleCreatePending = stored->ruleCreatePending;
    const qint64 revision = stored->ruleRev + (ruleChanged(restored, *stored) ? 1 : 0);
    restored.ruleRev = restored.ruleCreatePending ? revision : std::max(revision, restored.ruleAckedRev);
}

ChangeSet restoreTasks(const std::vector<TaskSnapshot>& snapshots, const WriteContext& context) {
    auto [before, after] = restoreKind(snapshots, context);
    return ChangeSet::tasks(std::move(before), std::move(after));
}

ChangeSet restoreTags(const std::vector<TagSnapshot>& snapshots, const WriteContext& context) {
    auto [before, after] = restoreKind(snapshots, context);
    return ChangeSet::tags(std::move(before), std::move(after));
}

ChangeSet restoreProjects(const std::vector<ProjectSnapshot>& snapshots, const WriteContext& context) {
    auto [before, after] = restoreKind(snapshots, context);
    return ChangeSet::projects(std::move(before), std::move(after));
}

ChangeSet restoreAreas(const std::vector<AreaSnapshot>& snapshots, const WriteContext& context) {
    auto [before, after] = restoreKind(snapshots, context);
    return ChangeSet::areas(std::move(before), std::move(after));
}

ChangeSet restoreReminders(const std::vector<ReminderSnapshot>& snapshots, const WriteContext& context) {
    auto [before, after] = restoreKind(snapshots, context);
    return ChangeSet::reminders(std::move(before), std::move(after));
}

ChangeSet restoreCollections(const std::vector<CollectionSnapshot>& snapshots, const WriteContext& context) {
    auto [before, after] = restoreKind(snapshots, context);
    return ChangeSet::collections(std::move(before), std::move(after));
}

ChangeSet restorePlans(const std::vector<PlanSnapshot>& snapshots, const WriteContext& context) {
    auto [before, after] = restoreKind(snapshots, context);
    return ChangeSet::plans(std::move(before), std::move(after));
}

ChangeSet restore(const Mutation::Restore& restore, const WriteContext& context) {
    ChangeSet result = restoreTasks(restore.tasks, context);
    result += restoreTags(restore.tags, context);
    result += restoreProjects(restore.projects, context);
    result += restoreAreas(restore.areas, context);
    result += restoreReminders(restore.reminders, context);
    result += restoreCollections(restore.collections, context);
    result += restorePlans(restore.plans, context);
    return result;
}

} // namespace vorlenk::MutationWriter
