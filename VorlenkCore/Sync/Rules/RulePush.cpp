#include "VorlenkCore/Sync/Rules/RulePush.h"

#include "VorlenkCore/Database/Queries/SeriesRepresentative.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/Rows/TaskItemRow.h"

#include <cmath>

namespace vorlenk {

std::vector<Synced<TaskItem>> RulePush::candidateTemplates(Connection& db) {
    // Through the partial index of the series templates: left to itself the planner reads every top-level
    // task by the parent index, and this runs after every commit.
    return TableRows::fetchAll<Synced<TaskItem>>(
        db,
        QStringLiteral(R"("rowid" IN (SELECT "rowid" FROM "task" INDEXED BY "task_ruleDirty" )"
                       R"(WHERE "isTemplate" = 1 AND "parentId" IS NULL) )"
                       R"(AND "ruleRev" > "ruleAckedRev" AND "syncState" != ?)"),
        {toRaw(SyncState::deleted)});
}

std::optional<RulePush> RulePush::plan(const Synced<TaskItem>& row, const SyncPolicy& policy,
                                       Connection& db) {
    const TaskItem& task = row.model;
    if (!task.isTemplate || task.parentId || task.rare->ruleAckedRev >= task.rare->ruleRev ||
        row.sync.syncState == SyncState::deleted || !task.rare->recurrence)
        return std::nullopt;
    const bool stopped = task.rare->recurrence->stoppedAt.has_value();
    auto make = [&](Mode::Create create) {
        return RulePush{task.id,
                        task.rare->ruleRev,
                        {create},
                        RecurrenceWriteBody::make(*task.rare->recurrence, task.id)};
    };
    auto without = [&](auto mode) { return RulePush{task.id, task.rare->ruleRev, {mode}, std::nullopt}; };

    if (task.isTrashed && stopped) {
        if (task.ruleCreatePending && !row.sync.inflightSince && row.sync.failureCount <= 0)
            return without(Mode::Discard{});
        return without(Mode::DiscardRemote{});
    }
    if (task.ruleCreatePending && stopped)
        return without(Mode::Discard{});
    if (task.ruleCreatePending) {
        const std::optional<Synced<TaskItem>> source = representativeInstance(task.id, db);
        if (!source)
            return without(Mode::Discard{});
        if (!source->sync.lastSyncedAt) {
            if (source->sync.failureCount < policy.maxFailures)
                return without(Mode::WaitForSource{});
            return without(Mode::SourceFailed{source->sync.lastError});
        }
        return make(Mode::Create{source->model.id});
    }
    if (stopped)
        return without(Mode::Stop{});
    return RulePush{task.id,
                    task.rare->ruleRev,
                    {Mode::Edit{}},
                    RecurrenceWriteBody::make(*task.rare->recurrence, std::nullopt)};
}

std::optional<PendingPush> RulePush::pendingRulePush(const Synced<TaskItem>& row, const QDateTime& now,
                                                     const SyncPolicy& policy, Connection& db) {
    const qint64 failures = row.sync.failureCount;
    if (failures >= policy.maxFailures)
        return std::nullopt;
    if (failures > 0 && row.sync.inflightSince) {
        const double delay =
            std::min(policy.backoffCap, std::pow(2.0, double(std::min<qint64>(failures, 30))));
        const QDateTime due = row.sync.inflightSince->addMSecs(qint64(std::llround(delay * 1000)));
        if (due > now)
            return std::nullopt;
    }
    const std::optional<RulePush> push = plan(row, policy, db);
    if (!push)
        return std::nullopt;
    const bool isDelete = std::holds_alternative<Mode::Stop>(push->mode.value) ||
                          std::holds_alternative<Mode::DiscardRemote>(push->mode.value);
    std::optional<EntityPayload> payload;
    if (push->body)
        payload = EntityPayload{*push->body};
    return PendingPush{
        EntityKind::recurrences, row.model.id.rawValue, isDelete, std::nullopt, std::nullopt, payload};
}

} // namespace vorlenk
