#include "VorlenkCore/Mutations/Writers/Restore/RestoreWriter.h"

#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Writers/AreaWriter.h"
#include "VorlenkCore/Database/Writers/ProjectWriter.h"
#include "VorlenkCore/Database/Writers/ReminderWriter.h"
#include "VorlenkCore/Database/Writers/TagWriter.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"
#include "VorlenkCore/Mutations/Writers/Tasks/TaskDeletionWriter.h"

namespace vorlenk::MutationWriter {

namespace {

template <class Entity>
void guardRestoredRank(Entity& model, const std::optional<Synced<Entity>>& stored, Connection& db) {
    const std::optional<LexoRank> storedOrder = stored ? stored->model.order : std::nullopt;
    if (model.order != storedOrder)
        guardRank(model, db);
}

// Task deletion takes reminders and attachments with it; those rows join `removed`, so that undoing this
// restore puts them back too. A tombstone it leaves alone is reported as stored, so that the after entry
// says what the table holds.
TaskSnapshot deleteTask(const ID<TaskItem>& id, const std::optional<Synced<TaskItem>>& stored,
                        const WriteContext& context, ChangeSet& removed) {
    ChangeSet deleted = deleteTasks({id}, context);
    if (deleted.after.empty())
        return {id, stored};
    TaskSnapshot task = deleted.after.front();
    deleted.before.clear();
    deleted.after.clear();
    removed += deleted;
    return task;
}

// The kind's own deletion: a row the server never saw goes, any other becomes a tombstone.
template <class Entity>
EntitySnapshot<Entity> deleteRow(const ID<Entity>& id, const std::optional<Synced<Entity>>& stored,
                                 const WriteContext& context, ChangeSet& removed) {
    if constexpr (std::is_same_v<Entity, TaskItem>)
        return deleteTask(id, stored, context, removed);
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
restoreKind(const std::vector<EntitySnapshot<Entity>>& snapshots, const WriteContext& context,
            ChangeSet& removed) {
    std::vector<EntitySnapshot<Entity>> before;
    std::vector<EntitySnapshot<Entity>> after;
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
            after.push_back(deleteRow(snapshot.id, stored, context, removed));
            continue;
        }
        Synced<Entity> row{snapshot.row->model, stored ? stored->sync : SyncMeta::fresh(context.now)};
        row.sync.markLocallyModified(context.now);
        if constexpr (std::is_same_v<Entity, TaskItem>)
            carryRuleRevision(row.model, stored ? std::optional(stored->model) : std::nullopt);
        if constexpr (std::is_same_v<Entity, TaskItem> || std::is_same_v<Entity, Project> ||
                      std::is_same_v<Entity, Area>)
            guardRestoredRank(row.model, stored, context.db);
        if (stored)
            SyncedRows::saveOver(context.db, *stored, row);
        else
            SyncedRows::save(context.db, row);
        after.push_back({snapshot.id, std::move(row)});
    }
    return {std::move(before), std::move(after)};
}

// One kind's restore as a change set; rows its deletions took along go to `removed`.
template <class Entity, class Make>
ChangeSet restoredKind(Make make, const std::vector<EntitySnapshot<Entity>>& snapshots,
                       const WriteContext& context, ChangeSet& removed) {
    auto [before, after] = restoreKind(snapshots, context, removed);
    return make(std::move(before), std::move(after));
}

bool ruleChanged(const TaskItem& restored, const TaskItem& stored) {
    if (!restored.rare->recurrence)
        return false;
    if (!stored.rare->recurrence)
        return true;
    RecurrenceRule restoredRule = *restored.rare->recurrence;
    restoredRule.materialisedThrough = stored.rare->recurrence->materialisedThrough;
    return restoredRule != *stored.rare->recurrence;
}

} // namespace

void carryRuleRevision(TaskItem& restored, const std::optional<TaskItem>& stored) {
    if (!restored.isTemplate || !stored)
        return;
    restored.rare.set(&TaskRareFields::ruleAckedRev, stored->rare->ruleAckedRev);
    restored.ruleCreatePending = stored->ruleCreatePending;
    const qint64 revision = stored->rare->ruleRev + (ruleChanged(restored, *stored) ? 1 : 0);
    restored.rare.set(&TaskRareFields::ruleRev, restored.ruleCreatePending
                                                    ? revision
                                                    : std::max(revision, restored.rare->ruleAckedRev));
}

// Attachment rows come back exactly as recorded (their upload state is the attachment service's, not an
// edit to push), and go again as the deletion that removed them did: outright.
static ChangeSet restoreAttachments(const std::vector<AttachmentSnapshot>& snapshots,
                                    const WriteContext& context) {
    std::vector<AttachmentSnapshot> before;
    std::vector<AttachmentSnapshot> after;
    for (const AttachmentSnapshot& snapshot : snapshots) {
        before.push_back({snapshot.id, SyncedTable::fetchSynced(context.db, snapshot.id)});
        if (snapshot.row)
            TableRows::save(context.db, *snapshot.row);
        else
            SyncedRows::removeRow(context.db, snapshot.id);
        after.push_back(snapshot);
    }
    return ChangeSet::attachments(std::move(before), std::move(after));
}

ChangeSet restore(const Mutation::Restore& restore, const WriteContext& context) {
    // Rows that task deletions took along come last: an undo puts them back after every entry that names
    // them as already gone.
    ChangeSet removed;
    ChangeSet result = restoredKind(&ChangeSet::tasks, restore.tasks, context, removed);
    result += restoredKind(&ChangeSet::tags, restore.tags, context, removed);
    result += restoredKind(&ChangeSet::projects, restore.projects, context, removed);
    result += restoredKind(&ChangeSet::areas, restore.areas, context, removed);
    result += restoredKind(&ChangeSet::reminders, restore.reminders, context, removed);
    result += restoredKind(&ChangeSet::collections, restore.collections, context, removed);
    result += restoredKind(&ChangeSet::plans, restore.plans, context, removed);
    result += restoreAttachments(restore.attachments, context);
    return result + removed;
}

} // namespace vorlenk::MutationWriter
