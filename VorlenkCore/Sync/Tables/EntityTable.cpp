#include "VorlenkCore/Sync/Tables/EntityTable.h"

namespace vorlenk {

namespace {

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
        .replaceWithServer = &W::replaceWithServer<Model>,
        .hardDelete = &W::hardDelete<Model>,
        .dirtyCount = &W::dirtyCount<Model>,
        .rowCount = &W::rowCount<Model>,
    };
}

// Repeat rules sync through their own routes, from the series templates of the task table. Until the
// rule push plans them, this table has nothing to push, mark, list or count; pulled pages, push answers,
// replacements and deletes never concern it.
EntityTable recurrenceTable() {
    return EntityTable{
        .kind = EntityKind::recurrences,
        .tableName = QStringLiteral("recurrence_request"),
        .applyPage = [](Connection&, const SyncPageWire&, bool, const QDateTime&) {},
        .pendingPushes = [](Connection&, const QDateTime&,
                            const SyncPolicy&) { return std::vector<PendingPush>{}; },
        .recoverStuck = [](Connection&, const QDateTime&, double) { return qint64(0); },
        .markInflight = [](Connection&, const QString&,
                           const QDateTime&) { return std::optional<SyncWriter::InflightMark>(); },
        .markInflightBatch = [](Connection&, const std::vector<QString>&,
                                const QDateTime&) { return EntityTable::Marks(); },
        .restoreInflight = [](Connection&, const QString&, const SyncWriter::InflightMark&) {},
        .applyPushSuccess = [](Connection&, const QString&, const std::optional<EntityWire>&,
                               const std::optional<LexoRank>&, const QDateTime&) {},
        .applyPushFailure = [](Connection&, const QString&, const SyncFailure&, SyncState,
                               const SyncPolicy&) {},
        .flaggedRows = [](Connection&, const SyncPolicy&) { return std::vector<FlaggedRow>{}; },
        .resetFlagged = [](Connection&, const SyncPolicy&) { return qint64(0); },
        .replaceWithServer = [](Connection&, const EntityWire&, const QDateTime&) {},
        .hardDelete = [](Connection&, const QString&) {},
        .dirtyCount = [](Connection&) { return qint64(0); },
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

qint64 EntityTable::totalRowCount(Connection& db) {
    qint64 total = 0;
    for (const EntityTable& table : all())
        total += table.rowCount(db);
    return total;
}

} // namespace vorlenk
