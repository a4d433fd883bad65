/*
 * Handles the parts of the sync that depend on the kind of record. The templates in the header
 * call in here: applyPage runs adoptAccountSeries before it writes a pulled task and afterRows
 * once the rows are written, and pendingPush asks taskMayPush or hasLiveTask before it builds a
 * push. An answer under another id is taken in by rekeyTask or rekeyReminder, and
 * followRekeyedTasks corrects pushes built before that. The functions keep no state of their own;
 * they work through the rows' sync columns, where "synced" marks a row that pulled data may
 * replace.
 */
#include "VorlenkCore/Sync/Tables/SyncWriter.h"

#include "VorlenkCore/Database/Queries/AttachmentQueries.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/AttachmentRow.h"
#include "VorlenkCore/Database/Rows/PlanRow.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Mutations/Series/SeriesRows.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceIdentity.h"
#include "VorlenkCore/Recurrence/Rules/RecurrenceRuleError.h"
#include "VorlenkCore/Sync/Tables/SeriesCreateHold.h"
#include "VorlenkCore/Wire/WireMapping.h"

#include <algorithm>

namespace vorlenk {

// With a push begun at 10:00:00, an edit at 10:00:05 counts, while one at 10:00:00 exactly does
// not. A missing date means no edit during the push.
bool SyncWriter::editedWhileInflight(const SyncMeta& sync) {
    return sync.locallyModifiedAt && sync.inflightSince && *sync.locallyModifiedAt > *sync.inflightSince;
}

// The server's version is taken only for a row still "inflight" and not edited since the push
// began. Every other state keeps the local values, "updated" included, so a newer edit is not
// overwritten by the answer to an older one.
SyncWriter::Resolution SyncWriter::resolution(const SyncMeta& sync) {
    return sync.syncState == SyncState::inflight && !editedWhileInflight(sync) ? Resolution::adoptServer
                                                                               : Resolution::keepLocalEdits;
}

// Clears the edit time, the push start, the failure count and the last error together, so nothing
// of an earlier push attempt remains on a row that now equals the server's.
SyncMeta SyncWriter::fromServer(const QDateTime& now) {
    return SyncMeta{SyncState::synced, now, std::nullopt, std::nullopt, 0, std::nullopt};
}

bool SyncWriter::isStuck(const std::optional<QDateTime>& inflightSince, const QDateTime& now,
                         double timeout) {
    if (!inflightSince)
        return true;
    // The timeout is in seconds: with 90, a push begun at 10:00:00 is stuck from just after
    // 10:01:30.
    return inflightSince->addMSecs(qint64(timeout * 1000)) < now;
}

// The table name is put into the text because SQL cannot bind identifiers; callers pass the record
// type's own table constant. Rows "inflight" are left out of the dirty count.
qint64 SyncWriter::count(Connection& db, const QString& table, bool dirtyOnly) {
    const DatabaseValue value =
        dirtyOnly
            ? db.fetchValue(
                  QStringLiteral(R"(SELECT COUNT(*) FROM "%1" WHERE "syncState" IN (?, ?, ?))").arg(table),
                  {toRaw(SyncState::created), toRaw(SyncState::updated), toRaw(SyncState::deleted)})
            : db.fetchValue(QStringLiteral(R"(SELECT COUNT(*) FROM "%1")").arg(table));
    const qint64* number = value.integer();
    return number ? *number : 0;
}

void SyncWriter::adoptAccountSeries(const std::optional<Synced<TaskItem>>& kept, const TaskWire& wire,
                                    TaskItem& pulled) {
    // Only a row kept by a merge ("synced" without a sync time) that still waits for its create.
    if (!kept || kept->sync.lastSyncedAt || !kept->model.ruleCreatePending || !kept->model.isTemplate ||
        kept->model.parentId)
        return;
    std::optional<RecurrenceRule> rule = wire.recurrenceRule();
    if (!rule)
        return;
    // The wire's rule replaces the local one except for how far this computer has materialised the
    // series, which is carried over from the local rule when it has a value.
    const std::optional<RecurrenceRule>& local = kept->model.rare->recurrence;
    if (local && local->materialisedThrough)
        rule->materialisedThrough = local->materialisedThrough;
    pulled.rare.set(&TaskRareFields::recurrence, rule);
    // Clearing the flag ends the wait that taskMayPush and awaitsSeriesCreate check. Setting the
    // acknowledged revision equal to the current one marks the rule as known to the server.
    pulled.ruleCreatePending = false;
    pulled.rare.set(&TaskRareFields::ruleAckedRev, pulled.rare->ruleRev);
}

// Applies to deletes as well as edits, since pendingPush asks for every dirty task. A top-level
// template in "created" is refused here for as long as it has that state; templates in other
// states pass without a look at the series.
bool SyncWriter::taskMayPush(const Synced<TaskItem>& row, Connection& db) {
    // A new series reaches the server through its repeat rule, not as a task; a new row of its
    // checklist goes as a task once the series exists there.
    if (row.model.isTemplate && row.model.parentId && row.sync.syncState == SyncState::created) {
        const auto series = TaskQueries::fetchOne(db, *row.model.parentId);
        return series && series->isTemplate && !series->ruleCreatePending;
    }
    if (row.model.isTemplate)
        return row.sync.syncState != SyncState::created;
    return !SeriesCreateHold::awaitsSeriesCreate(row.model, db);
}

bool SyncWriter::hasLiveTask(Connection& db, const Reminder& reminder) {
    const DatabaseValue state = db.fetchValue(
        QStringLiteral(R"(SELECT "syncState" FROM "task" WHERE "id" = ?)"), {reminder.taskId.rawValue});
    // A missing task yields a value without text and so counts as not live, which keeps its
    // reminder from being pushed.
    const QString* text = state.text();
    return text && *text != toRaw(SyncState::deleted);
}

// Called by applyPage after the rows of the kind are written, for partial pages as well as full
// ones. An absent attachment list leaves the owner's rows alone, while an empty one is applied and
// can remove them.
void SyncWriter::afterRows(Connection& db, const SyncPageWire& page, const QSet<QString>& seen,
                           EntityKind kind, const QDateTime& now) {
    switch (kind) {
    case EntityKind::tasks:
        for (const TaskWire& wire : page.tasks) {
            if (wire.attachments)
                applyPulledAttachments(db, *wire.attachments, AttachmentOwner::task(ID<TaskItem>(wire.id)),
                                       now, page.serverTime);
        }
        return;
    case EntityKind::projects:
        for (const ProjectWire& wire : page.projects) {
            if (wire.attachments)
                applyPulledAttachments(db, *wire.attachments, AttachmentOwner::project(ID<Project>(wire.id)),
                                       now, page.serverTime);
        }
        return;
    case EntityKind::reminders:
        pruneMissingReminders(db, page.tasks, seen);
        return;
    default:
        return;
    }
}

void SyncWriter::applyPulledAttachments(Connection& db, const std::vector<AttachmentWire>& wires,
                                        const AttachmentOwner& owner, const QDateTime& now,
                                        const QDateTime& builtAt) {
    // Rows waiting for their delete are read too; the loop below needs them.
    const auto rows = AttachmentQueries::fetchAllStates(db, owner);
    QHash<QString, const AttachmentWire*> byId;
    for (const AttachmentWire& wire : wires)
        byId.insert(wire.id, &wire);
    QSet<QString> matched;
    for (auto row : rows) {
        // The server may still list an attachment whose delete has not gone out. Its id counts as
        // matched, so the last loop does not bring it back as a new row.
        if (row.sync.syncState == SyncState::deleted) {
            if (row.model.remoteId)
                matched.insert(*row.model.remoteId);
            continue;
        }
        // A row without a server id cannot be found by id; the passes below try it by name and
        // size.
        if (!row.model.remoteId)
            continue;
        if (const auto* wire = byId.value(*row.model.remoteId)) {
            matched.insert(wire->id);
            applyWire(row.model, *wire, now);
            row.sync.syncState = SyncState::synced;
            row.sync.lastSyncedAt = now;
            TableRows::save(db, row);
            continue;
        }
        // Not listed: gone on the server, unless the upload is still under way or was answered after the
        // page was built (both times are the server's).
        const bool settledBeforePage = row.sync.syncState == SyncState::synced &&
                                       !(row.model.uploadedAt && *row.model.uploadedAt > builtAt);
        if (settledBeforePage)
            TableRows::remove(db, row);
    }
    // Rows whose upload went out and was not answered yet (or whose answer was lost): the server's copy
    // is theirs, not a new attachment.
    std::vector<Synced<Attachment>> sent;
    // Rows a Replace kept (see WorkspaceTransition): the account's attachment of the same name and size
    // takes this computer's over, file and all, instead of arriving as a new one without its bytes.
    std::vector<Synced<Attachment>> held;
    // A row without a server id that is neither sent nor held, such as one still waiting for its
    // first upload, joins no list. A listed file of the same name and size then arrives as a row
    // of its own.
    for (const auto& row : rows) {
        if (!row.model.remoteId && row.sync.syncState != SyncState::deleted && row.sync.inflightSince)
            sent.push_back(row);
        else if (!row.model.remoteId && row.sync.syncState == SyncState::synced)
            held.push_back(row);
    }
    // A wire without a size matches nothing, since the name alone could join two different files.
    const auto sameFile = [](const AttachmentWire& wire, const Synced<Attachment>& row) {
        return wire.filename == row.model.filename && wire.size && *wire.size == row.model.size;
    };
    for (const AttachmentWire& wire : wires) {
        if (matched.contains(wire.id))
            continue;
        // A server id listed twice makes one row.
        matched.insert(wire.id);
        const auto takeOver = [&](std::vector<Synced<Attachment>>& candidates) {
            const auto found =
                std::find_if(candidates.begin(), candidates.end(),
                             [&](const Synced<Attachment>& row) { return sameFile(wire, row); });
            if (found == candidates.end())
                return false;
            // Copied before the erase, which invalidates the iterator. The erase lets each row be
            // taken once: if the server lists "scan.pdf" with 4096 bytes twice and one candidate
            // fits, the first wire takes that row and the second becomes a new one.
            Synced<Attachment> adopted = *found;
            candidates.erase(found);
            adopted.model.remoteId = wire.id;
            applyWire(adopted.model, wire, now);
            adopted.sync = fromServer(now);
            TableRows::save(db, adopted);
            return true;
        };
        // Rows whose upload went out come first, because the listed file is most likely their own;
        // a held row is tried only when none of them fits.
        if (takeOver(sent) || takeOver(held))
            continue;
        TableRows::save(db, Synced<Attachment>{attachmentFromWire(wire, owner, now), fromServer(now)});
    }
}

void SyncWriter::pruneMissingReminders(Connection& db, const std::vector<TaskWire>& tasks,
                                       const QSet<QString>& pulledIds) {
    // A task wire without a reminder list says nothing about its reminders, so they stay. An empty
    // list does count, and all "synced" reminders of that task go.
    QSet<QString> listed;
    for (const TaskWire& wire : tasks) {
        if (wire.reminders)
            listed.insert(wire.id);
    }
    if (listed.isEmpty())
        return;
    // One read of the synced reminders rather than one per task: only those rows can go.
    std::vector<QString> dropped;
    db.forEach(QStringLiteral(R"(SELECT "id", "taskId" FROM "reminder" WHERE "syncState" = ?)"),
               {toRaw(SyncState::synced)}, [&](const Row& row) {
                   QString id = row.get<QString>(0);
                   if (listed.contains(row.get<QString>(1)) && !pulledIds.contains(id))
                       dropped.push_back(std::move(id));
               });
    // Deleted only after the read has finished, so the table does not change under the running
    // query.
    for (const QString& id : dropped)
        db.execute(QStringLiteral(R"(DELETE FROM "reminder" WHERE "id" = ?)"), {id});
}

// Compares field by field: with base title "A" and local "A", a target "B" stays "B"; with local
// "C" it becomes "C". Fields not named here keep the target's value, so a new task field that a
// local edit should carry must be added. Tags are taken as one value, so a local change replaces
// the target's whole set.
void SyncWriter::mergeLocalEdits(const TaskItem& local, TaskItem& target, const TaskItem& base) {
    auto merge = [&](auto member) {
        if (local.*member != base.*member)
            target.*member = local.*member;
    };
    auto mergeRare = [&](auto member) {
        if ((*local.rare).*member != (*base.rare).*member)
            target.rare.set(member, (*local.rare).*member);
    };
    merge(&TaskItem::title);
    merge(&TaskItem::notes);
    merge(&TaskItem::isCompleted);
    merge(&TaskItem::completion);
    merge(&TaskItem::completedAt);
    merge(&TaskItem::startDate);
    merge(&TaskItem::dueDate);
    merge(&TaskItem::isFlagged);
    merge(&TaskItem::isInInbox);
    merge(&TaskItem::isInToday);
    merge(&TaskItem::isAnytime);
    merge(&TaskItem::isInSomedayMaybe);
    merge(&TaskItem::isWaitingFor);
    merge(&TaskItem::isDelegated);
    merge(&TaskItem::isLogged);
    merge(&TaskItem::isTrashed);
    mergeRare(&TaskRareFields::trashedAt);
    mergeRare(&TaskRareFields::trashedBatchId);
    merge(&TaskItem::areaId);
    merge(&TaskItem::projectId);
    merge(&TaskItem::tagIds);
}

// Copies get ids computed from the instance's id and the template child's id, so those made under
// the old id would not match ones computed under the server's id. A copy goes only if it has such
// an id, is still "created" and was last modified at the moment it was created; edited or pushed
// ones stay and move with the task.
void SyncWriter::pruneUntouchedSubtaskCopies(Connection& db, const Synced<TaskItem>& instance) {
    if (!instance.model.rare->templateId)
        return;
    QSet<QString> copyIds;
    for (const auto& child : MutationWriter::templateChildRows(*instance.model.rare->templateId, db)) {
        try {
            copyIds.insert(RecurrenceIdentity::uuidV5(instance.model.id.rawValue.toString(),
                                                      child.model.id.rawValue.toString()));
        } catch (const RecurrenceRuleError&) {
            // An instance id that is no UUID has no computed copies.
        }
    }
    const auto children = TableRows::fetchAll<Synced<TaskItem>>(db, QStringLiteral(R"("parentId" = ?)"),
                                                                {instance.model.id.rawValue});
    for (const auto& child : children) {
        if (copyIds.contains(child.model.id.rawValue) && child.sync.syncState == SyncState::created &&
            child.sync.locallyModifiedAt == child.model.createdAt)
            TaskWriter::hardDelete(db, child.model.id);
    }
}

// The two ids must differ, or the delete at the end would remove the row just written. Either id
// may already have a row: the local one may be gone, and the server's may have arrived with a pull
// and even been edited since.
void SyncWriter::rekeyTask(Connection& db, const QString& localId, const TaskWire& wire,
                           const QDateTime& now) {
    const auto serverRow = fetch<TaskItem>(db, wire.id);
    const auto localRow = fetch<TaskItem>(db, localId);
    const bool serverPending = serverRow && serverRow->sync.syncState != SyncState::synced;
    std::optional<TaskItem> serverModel;
    if (serverRow)
        serverModel = serverRow->model;
    // With the local row gone there is nothing to move. The answer is still stored, unless the row
    // under the server's id has changes of its own.
    if (!localRow) {
        if (!serverPending)
            TaskWriter::save(db, {WireMapping::task(wire, serverModel, now), fromServer(now)});
        return;
    }
    const Resolution decision = resolution(localRow->sync);
    // Both rows hold local changes. The row under the server's id is the target, and the old row
    // adds only the fields in which it differs from the answer.
    if (serverPending && decision == Resolution::keepLocalEdits) {
        Synced<TaskItem> merged = *serverRow;
        mergeLocalEdits(localRow->model, merged.model, WireMapping::task(wire, std::nullopt, now));
        merged.sync.locallyModifiedAt = localRow->sync.locallyModifiedAt.value_or(now);
        // A row still "created" stays so; any other state becomes "updated" so that the merged
        // result is pushed.
        if (merged.sync.syncState != SyncState::created)
            merged.sync.syncState = SyncState::updated;
        TaskWriter::save(db, merged);
    } else {
        // Stored as "synced" first even when the local copy overwrites it below: the database
        // keeps a row's base as it leaves that state, so the answer becomes the base of the local
        // edits.
        if (!serverPending)
            TaskWriter::save(db, {WireMapping::task(wire, serverModel, now), fromServer(now)});
        if (decision == Resolution::keepLocalEdits) {
            Synced<TaskItem> copy = *localRow;
            copy.model.id = ID<TaskItem>(wire.id);
            if (serverRow)
                copy.model.createdAt = serverRow->model.createdAt;
            // The server has answered the push that carried the copy request, so it is dropped
            // here as in applyPushSuccess; otherwise the next push would still hold it.
            copy.model.rare.set(&TaskRareFields::copyAttachmentsFrom, std::nullopt);
            copy.sync = SyncMeta{SyncState::updated, now, localRow->sync.locallyModifiedAt,
                                 std::nullopt,       0,   std::nullopt};
            TaskWriter::save(db, copy);
        }
    }
    // Must run before the parent ids are rewritten, because it finds the children under the old
    // id.
    pruneUntouchedSubtaskCopies(db, *localRow);
    // The new id comes first and the old one second, in the order of the placeholders in the three
    // updates that use it.
    const StatementArguments moved{wire.id, localId};
    db.execute(QStringLiteral(R"(UPDATE "task" SET "parentId" = ? WHERE "parentId" = ?)"), moved);
    // The reminders and attachment rows follow the task to its new id instead of going with the old row.
    db.execute(QStringLiteral(R"(UPDATE "reminder" SET "taskId" = ? WHERE "taskId" = ?)"), moved);
    db.execute(QStringLiteral(R"(UPDATE "attachment" SET "taskID" = ? WHERE "taskID" = ?)"), moved);
    // So do the tasks that copy its attachments and the plans that list it; a plan the server knows
    // under the old id is sent again.
    db.execute(
        QStringLiteral(R"(UPDATE "task" SET "copyAttachmentsFrom" = ? WHERE "copyAttachmentsFrom" = ?)"),
        {AttachmentCopySource::task(ID<TaskItem>(wire.id)).rawValue,
         AttachmentCopySource::task(ID<TaskItem>(localId)).rawValue});
    // Each plan holds its task ids as a list inside the row, so all plans are read and searched.
    for (Synced<Plan> plan : TableRows::fetchAll<Synced<Plan>>(db)) {
        bool listed = false;
        for (ID<TaskItem>& id : plan.model.taskIds) {
            if (id.rawValue == localId) {
                id = ID<TaskItem>(wire.id);
                listed = true;
            }
        }
        if (!listed)
            continue;
        plan.sync.markLocallyModified(now);
        TableRows::save(db, plan);
    }
    // Last, once the children, reminders and attachments point to the new id; a delete before the
    // moves could take rows with it that belong to the task.
    TaskWriter::hardDelete(db, ID<TaskItem>(localId));
}

// An answer may name a spawned instance, a removed one, both or neither, and each is handled on
// its own. Only rows that are absent or "synced" are written and only "synced" ones deleted, so an
// instance edited here keeps its edits.
void SyncWriter::applyInstanceChanges(Connection& db, const TaskWire& wire, const QDateTime& now) {
    if (const auto spawned = wire.spawnedInstanceWire()) {
        const auto existing = fetch<TaskItem>(db, spawned->id);
        if (!existing || existing->sync.syncState == SyncState::synced) {
            std::optional<TaskItem> model;
            if (existing)
                model = existing->model;
            TaskWriter::save(db, {WireMapping::task(*spawned, model, now), fromServer(now)});
        }
    }
    if (wire.removedInstanceId) {
        const auto removed = fetch<TaskItem>(db, *wire.removedInstanceId);
        if (removed && removed->sync.syncState == SyncState::synced)
            TaskWriter::hardDelete(db, removed->model.id);
    }
}

void SyncWriter::rekeyReminder(Connection& db, const QString& localId, const QString& serverId) {
    // With equal ids the save and remove below would act on the same row and lose the reminder.
    if (localId == serverId)
        return;
    const auto local = fetch<Reminder>(db, localId);
    // The server's reminder is already stored, so the local row is a duplicate and goes without a
    // merge.
    if (fetch<Reminder>(db, serverId)) {
        if (local)
            TableRows::remove(db, *local);
        return;
    }
    if (!local)
        return;
    // The sync columns move along unchanged, so the row has the same push state under its new id.
    Synced<Reminder> moved = *local;
    moved.model.id = ID<Reminder>(serverId);
    TableRows::save(db, moved);
    TableRows::remove(db, *local);
}

// With the map {a: b}, a push whose parent is a goes out with parent b. Pushes of other kinds,
// without a parent or with a parent not in the map come back unchanged.
PendingPush SyncWriter::followRekeyedTasks(PendingPush push, const QHash<QString, QString>& taskIds) {
    const bool refersToTask = push.kind == EntityKind::tasks || push.kind == EntityKind::reminders;
    if (!refersToTask || !push.parentId || !taskIds.contains(*push.parentId))
        return push;
    push.parentId = taskIds.value(*push.parentId);
    // A task push names its parent twice, on the push and in its payload, and both must agree.
    // Deletes have no payload, and a reminder's is of another type, so for those only the push
    // itself changes.
    if (push.payload) {
        if (auto* task = std::get_if<TaskWritePayload>(&push.payload->value); task && task->parentId)
            task->parentId = taskIds.value(*task->parentId, *task->parentId);
    }
    return push;
}

} // namespace vorlenk
