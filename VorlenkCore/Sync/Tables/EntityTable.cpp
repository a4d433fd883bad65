/*
 * Builds one table of sync operations per synced kind and hands them out as an ordered list, a
 * lookup by kind and two totals. Kinds stored as records bind straight to the SyncWriter templates
 * for their model. Recurrences get operations of their own that work on template rows of the task
 * table through RulePush, TaskQueries and TaskWriter, with no-ops where nothing applies. The
 * lookup and the totals all read the one list, so a new kind needs its entry there.
 */
#include "VorlenkCore/Sync/Tables/EntityTable.h"

#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Sync/Rules/RulePush.h"

namespace vorlenk {

namespace {

// Each operation is a SyncWriter function instantiated for Model, so SyncedKind and TableRecord
// must be specialized for it. Every field is set, mergeWithServer included.
template <class Model> EntityTable recordTable() {
    using W = SyncWriter;
    return EntityTable{
        .kind = SyncedKind<Model>::kind,
        .tableName = TableRecord<Model>::table,
        .applyPage = &W::applyPage<Model>,
        .pendingPushes = &W::pendingPushes<Model>,
        .recoverStuck = &W::recoverStuck<Model>,
        .markInflight = &W::markInflight<Model>,
        .markInflightBatch = &W::markInflightBatch<Model>,
        .restoreInflight = &W::restoreInflight<Model>,
        .applyPushSuccess = &W::applyPushSuccess<Model>,
        .applyPushFailure = &W::applyPushFailure<Model>,
        .flaggedRows = &W::flaggedRows<Model>,
        .resetFlagged = &W::resetFlagged<Model>,
        .holdsLocalChange = &W::holdsLocalChange<Model>,
        .replaceWithServer = &W::replaceWithServer<Model>,
        .hardDelete = &W::hardDelete<Model>,
        .dirtyCount = &W::dirtyCount<Model>,
        .rowCount = &W::rowCount<Model>,
        .mergeWithServer = &W::mergeWithServer<Model>,
    };
}

// Repeat rules sync through their own routes, from the series templates of the task table: the table
// owns no rows, lists one push per template whose rule revision is ahead, and keeps the push's attempt
// time and failures on the template row. Pulled pages, push answers, replacements and deletes never
// concern it; the rule writers record the answers.
EntityTable recurrenceTable() {
    // Keeps the templates at or over the failure limit: with maxFailures 5, a row with 4 failures
    // is dropped and one with 5 stays. flaggedRows and resetFlagged share it, so a reset touches
    // the rows the list shows under the same policy.
    auto flagged = [](Connection& db, const SyncPolicy& policy) {
        std::vector<Synced<TaskItem>> rows = RulePush::candidateTemplates(db);
        std::erase_if(
            rows, [&](const Synced<TaskItem>& row) { return row.sync.failureCount < policy.maxFailures; });
        return rows;
    };
    auto markBatch = [](Connection& db, const std::vector<QString>& ids, const QDateTime& now) {
        EntityTable::Marks marks;
        for (const QString& id : ids) {
            std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, ID<TaskItem>(id));
            // A template no longer found, or whose rule revision is already acknowledged, gets no
            // mark and no write: acknowledged 3 of revision 3 is skipped, 2 of 3 goes on.
            if (!row || row->model.rare->ruleAckedRev >= row->model.rare->ruleRev)
                continue;
            // The mark must be taken before the stamp below overwrites inflightSince, or it would
            // hold this attempt's time in place of the previous one.
            marks.insert(id, SyncWriter::InflightMark{row->sync.syncState, row->sync.inflightSince});
            // Only the attempt time: a rule push never puts the template in flight.
            row->sync.inflightSince = now;
            TaskWriter::save(db, *row);
        }
        return marks;
    };
    // mergeWithServer is not set here and stays an empty std::function, which throws
    // std::bad_function_call when called, so a caller must test it first.
    return EntityTable{
        .kind = EntityKind::recurrences,
        .tableName = QStringLiteral("recurrence_request"),
        .applyPage = [](Connection&, const SyncPageWire&, bool, const QDateTime&) {},
        .pendingPushes =
            [](Connection& db, const QDateTime& now, const SyncPolicy& policy) {
                std::vector<PendingPush> pushes;
                for (const Synced<TaskItem>& row : RulePush::candidateTemplates(db))
                    if (auto push = RulePush::pendingRulePush(row, now, policy, db))
                        pushes.push_back(std::move(*push));
                return pushes;
            },
        .recoverStuck = [](Connection&, const QDateTime&, double) { return qint64(0); },
        .markInflight =
            [markBatch](Connection& db, const QString& id, const QDateTime& now) {
                const EntityTable::Marks marks = markBatch(db, {id}, now);
                return marks.contains(id) ? std::optional<SyncWriter::InflightMark>(marks.value(id))
                                          : std::nullopt;
            },
        .markInflightBatch = markBatch,
        .restoreInflight = [](Connection&, const QString&, const SyncWriter::InflightMark&) {},
        .applyPushSuccess = [](Connection&, const QString&, const std::optional<EntityWire>&,
                               const std::optional<LexoRank>&, const QDateTime&) {},
        .applyPushFailure =
            [](Connection& db, const QString& id, const SyncFailure& failure, SyncState,
               const SyncPolicy& policy) {
                std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, ID<TaskItem>(id));
                if (!row)
                    return;
                // The new count and error come from those on the row and the limit; the saved
                // count is what flagged compares later. The previous state goes unused, since
                // markBatch never changes syncState.
                const SyncFailure::RowFailures recorded =
                    failure.recordedOn({row->sync.failureCount, row->sync.lastError}, policy.maxFailures);
                row->sync.failureCount = recorded.failureCount;
                row->sync.lastError = recorded.lastError;
                TaskWriter::save(db, *row);
            },
        .flaggedRows =
            [flagged](Connection& db, const SyncPolicy& policy) {
                std::vector<FlaggedRow> rows;
                for (const Synced<TaskItem>& row : flagged(db, policy))
                    rows.push_back({EntityKind::recurrences, row.model.id.rawValue, row.model.title,
                                    row.sync.lastError, false});
                return rows;
            },
        .resetFlagged =
            [flagged](Connection& db, const SyncPolicy& policy) {
                qint64 reset = 0;
                // Each row is copied because it is changed before the save. With its count at 0 a
                // template drops out of flagged for any maxFailures above 0.
                for (Synced<TaskItem> row : flagged(db, policy)) {
                    row.sync.failureCount = 0;
                    row.sync.lastError.reset();
                    row.sync.inflightSince.reset();
                    TaskWriter::save(db, row);
                    ++reset;
                }
                return reset;
            },
        .holdsLocalChange = [](Connection&, const QString&) { return true; },
        .replaceWithServer = [](Connection&, const EntityWire&, const QDateTime&) {},
        .hardDelete = [](Connection&, const QString&) {},
        .dirtyCount =
            [](Connection& db) {
                qint64 count = 0;
                // A template with an unsent change of its own is already counted by the task
                // table, so leaving it out keeps totalDirtyCount from counting it twice: a dirty
                // template with a rule ahead adds 1 in all, not 2.
                for (const Synced<TaskItem>& row : RulePush::candidateTemplates(db))
                    if (!SyncWriter::isDirty(row.sync.syncState))
                        ++count;
                return count;
            },
        .rowCount = [](Connection&) { return qint64(0); },
    };
}

} // namespace

const std::vector<EntityTable>& EntityTable::all() {
    static const std::vector<EntityTable> tables{
        recordTable<Area>(),     recordTable<Project>(),  recordTable<Tag>(), recordTable<TaskCollection>(),
        recordTable<TaskItem>(), recordTable<Reminder>(), recurrenceTable(),  recordTable<Plan>(),
    };
    return tables;
}

const QHash<EntityKind, EntityTable>& EntityTable::registry() {
    // Two entries of one kind in all() would leave just the later one here, while the totals still
    // counted both. A QHash has no fixed order, so loops that depend on order go through all().
    static const QHash<EntityKind, EntityTable> tables = [] {
        QHash<EntityKind, EntityTable> byKind;
        for (const EntityTable& table : all())
            byKind.insert(table.kind, table);
        return byKind;
    }();
    return tables;
}

qint64 EntityTable::totalDirtyCount(Connection& db) {
    qint64 total = 0;
    for (const EntityTable& table : all())
        total += table.dirtyCount(db);
    return total;
}

// Recurrences add 0, as their templates are rows of the task table and counted there.
qint64 EntityTable::totalRowCount(Connection& db) {
    qint64 total = 0;
    for (const EntityTable& table : all())
        total += table.rowCount(db);
    return total;
}

} // namespace vorlenk
