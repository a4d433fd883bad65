#include "VorlenkCore/Sync/Rules/RuleWriters.h"

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/Queries/SeriesRepresentative.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Sync/Tables/SyncWriter.h"
#include "VorlenkCore/Sync/Writers/TaskTreeDeletion.h"
#include "VorlenkCore/Wire/WireMapping.h"

#include <QUuid>

namespace vorlenk::RuleWriters {

namespace {

std::vector<Synced<TaskItem>> templateChecklist(const ID<TaskItem>& templateId, Connection& db) {
    return TableRows::fetchAll<Synced<TaskItem>>(db, QStringLiteral(R"("parentId" = ? AND "isTemplate" = 1)"),
                                                 {templateId.rawValue});
}

// The server's rule in place of the local one, keeping how far this device materialised the series.
RecurrenceRule carryingLocalProgress(RecurrenceRule server, const std::optional<RecurrenceRule>& local) {
    if (local && local->materialisedThrough)
        server.materialisedThrough = local->materialisedThrough;
    return server;
}

void clearFailures(SyncMeta& sync) {
    sync.failureCount = 0;
    sync.lastError.reset();
    sync.inflightSince.reset();
}

// A server copy stored as synced, unless the local row with its id holds unpushed changes.
void saveServerCopy(const TaskWire& wire, bool asTemplate, const QDateTime& now, Connection& db) {
    const std::optional<Synced<TaskItem>> existing = TaskQueries::fetchSynced(db, ID<TaskItem>(wire.id));
    if (existing && existing->sync.syncState != SyncState::synced)
        return;
    TaskItem mapped =
        WireMapping::task(wire, existing ? std::optional<TaskItem>(existing->model) : std::nullopt, now);
    if (asTemplate)
        mapped.isTemplate = true;
    TaskWriter::save(db, Synced<TaskItem>{mapped, SyncWriter::fromServer(now)});
}

} // namespace

void applyRuleReply(const RecurrenceReply& reply, const ID<TaskItem>& templateId, qint64 rev,
                    const QDateTime& now, Connection& db) {
    std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, templateId);
    const bool pending = row && row->model.ruleCreatePending;
    if (pending && row->model.isTemplate && row->model.isTrashed && row->model.rare->recurrence &&
        row->model.rare->recurrence->stoppedAt) {
        // Created while it was stopped and trashed here: its server instances go to the trash too.
        const std::optional<ID<TaskItem>> except =
            row->model.rare->templateId ? std::optional<ID<TaskItem>>(*row->model.rare->templateId)
                                        : std::nullopt;
        trashReplyInstances(reply, except, now, db);
        row->model.ruleCreatePending = false;
        row->model.rare.set(&TaskRareFields::ruleAckedRev, rev);
        row->sync.syncState = SyncState::synced;
        row->sync.lastSyncedAt = now;
        clearFailures(row->sync);
        TaskWriter::save(db, *row);
        return;
    }
    if (row) {
        adoptTemplateReply(*row, rev, reply, now);
        TaskWriter::save(db, *row);
    }
    // The create carries no checklist: the server builds its own from the source task. When it lists
    // one, that replaces the local rows; when it lists none, the local rows were neither sent nor
    // acknowledged and stay new, to be pushed as rows of their own now that the series exists.
    if (pending && !reply.checklist.empty()) {
        for (Synced<TaskItem> item : templateChecklist(templateId, db)) {
            if (item.sync.syncState == SyncState::created)
                TaskWriter::hardDelete(db, item.model.id);
        }
    }
    for (const TaskWire& wire : reply.checklist)
        saveServerCopy(wire, true, now, db);
    for (const auto* list : {&reply.instances, &reply.instanceChecklist}) {
        for (const TaskWire& wire : *list) {
            if (wire.id == templateId.rawValue || wire.isTemplate.value_or(false))
                continue;
            saveServerCopy(wire, false, now, db);
        }
    }
}

void adoptTemplateReply(Synced<TaskItem>& row, qint64 rev, const RecurrenceReply& reply,
                        const QDateTime& now) {
    std::optional<TaskItem> mapped;
    if (reply.templateTask)
        mapped = WireMapping::task(*reply.templateTask, row.model, now);
    std::optional<RecurrenceRule> rule = row.model.rare->recurrence;
    if (row.model.rare->ruleRev == rev) {
        std::optional<RecurrenceRule> server =
            reply.templateTask ? reply.templateTask->recurrenceRule() : std::nullopt;
        if (!server)
            server = reply.rule;
        if (server)
            rule = carryingLocalProgress(*server, row.model.rare->recurrence);
    }
    const bool same = !reply.templateTask || serverTemplateMatches(mapped, row.model).value_or(true);
    if (mapped &&
        (row.sync.syncState == SyncState::synced || (row.sync.syncState == SyncState::created && same)))
        row.model = *mapped;
    row.model.rare.set(&TaskRareFields::recurrence, rule);
    row.model.isTemplate = true;
    row.model.ruleCreatePending = false;
    row.model.rare.set(&TaskRareFields::ruleAckedRev, rev);
    if (row.sync.syncState == SyncState::created)
        row.sync.syncState = same ? SyncState::synced : SyncState::updated;
    row.sync.lastSyncedAt = now;
    clearFailures(row.sync);
}

std::optional<bool> serverTemplateMatches(const std::optional<TaskItem>& mapped, const TaskItem& local) {
    if (!mapped)
        return std::nullopt;
    TaskItem copy = *mapped;
    copy.order = local.order;
    const Calendar calendar = SyncPolicy().effectiveCalendar();
    return WireMapping::payload(copy, false, calendar) == WireMapping::payload(local, false, calendar);
}

void trashReplyInstances(const RecurrenceReply& reply, const std::optional<ID<TaskItem>>& except,
                         const QDateTime& now, Connection& db) {
    const QString batchId = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    for (const auto* list : {&reply.instances, &reply.instanceChecklist}) {
        for (const TaskWire& wire : *list) {
            if (wire.isTemplate.value_or(false))
                continue;
            if (except && wire.id.toLower() == except->rawValue.toLower())
                continue;
            const std::optional<Synced<TaskItem>> existing =
                TaskQueries::fetchSynced(db, ID<TaskItem>(wire.id));
            if (existing && existing->sync.syncState != SyncState::synced)
                continue;
            TaskItem mapped = WireMapping::task(
                wire, existing ? std::optional<TaskItem>(existing->model) : std::nullopt, now);
            mapped.isTrashed = true;
            mapped.rare.set(&TaskRareFields::trashedAt, now);
            mapped.rare.set(&TaskRareFields::trashedBatchId, batchId);
            SyncMeta sync;
            sync.syncState = SyncState::updated;
            sync.lastSyncedAt = now;
            sync.locallyModifiedAt = now;
            TaskWriter::save(db, Synced<TaskItem>{mapped, sync});
        }
    }
}

void adoptServerRule(const ID<TaskItem>& templateId, qint64 rev, const TaskWire& wire, Connection& db) {
    std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, templateId);
    if (!row)
        return;
    row->model.rare.set(&TaskRareFields::ruleAckedRev, rev);
    if (row->model.rare->ruleRev == rev) {
        if (std::optional<RecurrenceRule> server = wire.recurrenceRule())
            row->model.rare.set(&TaskRareFields::recurrence,
                                carryingLocalProgress(*server, row->model.rare->recurrence));
    }
    clearFailures(row->sync);
    TaskWriter::save(db, *row);
}

void acknowledgeStop(const ID<TaskItem>& templateId, qint64 rev, const QDateTime& now, Connection& db) {
    Q_UNUSED(now);
    std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, templateId);
    if (!row)
        return;
    row->model.rare.set(&TaskRareFields::ruleAckedRev, rev);
    const TaskItem& task = row->model;
    if (task.isTemplate && task.isTrashed && task.rare->recurrence && task.rare->recurrence->stoppedAt &&
        rev >= task.rare->ruleRev) {
        purgeStoppedSeries(*row, db);
        return;
    }
    clearFailures(row->sync);
    TaskWriter::save(db, *row);
}

void purgeStoppedSeries(const Synced<TaskItem>& templateRow, Connection& db) {
    for (const Synced<TaskItem>& item : templateChecklist(templateRow.model.id, db))
        TaskWriter::hardDelete(db, item.model.id);
    TaskWriter::hardDelete(db, templateRow.model.id);
}

void discardSeries(const ID<TaskItem>& templateId, const std::optional<QString>& message,
                   const SyncPolicy& policy, const QDateTime& now, Connection& db) {
    Q_UNUSED(now);
    const std::optional<Synced<TaskItem>> representative = representativeInstance(templateId, db);
    TaskTreeDeletion::deleteTaskTree(db, templateId.rawValue);
    if (!message || !representative)
        return;
    std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, representative->model.id);
    if (!row)
        return;
    if (row->sync.syncState == SyncState::synced)
        row->sync.syncState = SyncState::updated;
    row->sync.failureCount = std::max<qint64>(row->sync.failureCount, policy.maxFailures);
    row->sync.lastError = message;
    TaskWriter::save(db, *row);
    qCInfo(lcSync).noquote() << QStringLiteral("Series %1 discarded: %2").arg(templateId.rawValue, *message);
}

void settleRejectedEdit(const ID<TaskItem>& templateId, qint64 rev, const std::optional<TaskWire>& wire,
                        const QDateTime& now, Connection& db) {
    if (wire) {
        adoptServerRule(templateId, rev, *wire, db);
        return;
    }
    std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, templateId);
    if (!row)
        return;
    if (row->model.rare->ruleRev == rev && row->model.rare->recurrence &&
        !row->model.rare->recurrence->stoppedAt)
        row->model.rare.edit().recurrence->stoppedAt = now;
    TaskWriter::save(db, *row);
}

} // namespace vorlenk::RuleWriters
