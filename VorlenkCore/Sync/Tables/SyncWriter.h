#pragma once

#include "Platform/Database/Connection.h"
#include "VorlenkCore/Database/Rows/ChangedColumns.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"
#include "VorlenkCore/Database/SyncState/Synced.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Records/Attachments/AttachmentOwner.h"
#include "VorlenkCore/Sync/PendingPush.h"
#include "VorlenkCore/Sync/SyncPolicy.h"
#include "VorlenkCore/Sync/Tables/KeptText.h"
#include "VorlenkCore/Sync/Tables/RowMerge.h"
#include "VorlenkCore/Sync/Tables/SyncBase.h"
#include "VorlenkCore/Sync/Tables/SyncedKind.h"
#include "VorlenkCore/Wire/Records/AttachmentWire.h"
#include "VorlenkCore/Wire/Sync/FlaggedRow.h"
#include "VorlenkCore/Wire/Sync/SyncFailure.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>
#include <vector>

namespace vorlenk {

// The sync bookkeeping of the synced tables, one generic writer over the record types: which rows wait
// for a push, marking and unmarking them in flight, what a push answer or failure leaves, pulled pages
// and full snapshots, stuck and flagged rows. Every operation works on the caller's connection inside the
// caller's transaction, logs nothing, and passes the first database error on. Local changes the server
// has not acknowledged ("new", "updated", "deleted", "inflight") always win over pulled data.
struct SyncWriter {
    // What marking a row in flight replaced, so an unsent push can be handed back.
    struct InflightMark {
        SyncState previousState = SyncState::created;
        std::optional<QDateTime> previousAttempt{};
        bool operator==(const InflightMark&) const = default;
    };
    using Marks = QHash<QString, InflightMark>;

    // How a row takes its push answer: the server's version, or the local one pushed again.
    enum class Resolution { adoptServer, keepLocalEdits };

    // Both dates present and the edit strictly after the push began.
    static bool editedWhileInflight(const SyncMeta& sync);
    static Resolution resolution(const SyncMeta& sync);
    // The sync columns of a row written from the server's copy.
    static SyncMeta fromServer(const QDateTime& now);
    static bool isDirty(SyncState state) {
        return state == SyncState::created || state == SyncState::updated || state == SyncState::deleted;
    }

    template <class Model> static std::optional<Synced<Model>> fetch(Connection& db, const QString& id) {
        return TableRows::fetchOne<Synced<Model>>(db, QStringLiteral(R"("id" = ?)"), {id});
    }
    // Every row not "synced", in the database's order.
    template <class Model> static std::vector<Synced<Model>> unsyncedRows(Connection& db) {
        return TableRows::fetchAll<Synced<Model>>(db, QStringLiteral(R"("syncState" <> ?)"),
                                                  {toRaw(SyncState::synced)});
    }
    // The unsynced rows that failed at least that often: the only ones that can be flagged. A workspace
    // never synced holds every row unsynced, and the account's state asks after every commit.
    // The unsynced states are named, not "<> synced", so the read goes through the sync state's index
    // instead of every row of the table (it runs after every commit); in table order as a scan gives.
    template <class Model> static std::vector<Synced<Model>> failedRows(Connection& db, qint64 failures) {
        return TableRows::fetchAll<Synced<Model>>(
            db, QStringLiteral(R"("syncState" IN (?, ?, ?, ?) AND "failureCount" >= ? ORDER BY "rowid")"),
            {toRaw(SyncState::created), toRaw(SyncState::updated), toRaw(SyncState::deleted),
             toRaw(SyncState::inflight), failures});
    }

    // Pending pushes.
    template <class Model>
    static std::optional<PendingPush> pendingPush(const Synced<Model>& row, const QDateTime& now,
                                                  const SyncPolicy& policy, Connection& db);
    template <class Model>
    static std::vector<PendingPush> pendingPushes(Connection& db, const QDateTime& now,
                                                  const SyncPolicy& policy) {
        std::vector<PendingPush> pushes;
        for (const auto& row : unsyncedRows<Model>(db)) {
            if (auto push = pendingPush(row, now, policy, db))
                pushes.push_back(std::move(*push));
        }
        return pushes;
    }

    // Inflight marks. Rows missing, "synced" or already "inflight" are not marked; a delete stays
    // "deleted" while it is out.
    template <class Model>
    static Marks markInflightBatch(Connection& db, const std::vector<QString>& ids, const QDateTime& now) {
        Marks marks;
        for (const QString& id : ids) {
            auto row = fetch<Model>(db, id);
            if (!row || !isDirty(row->sync.syncState))
                continue;
            marks.insert(id, InflightMark{row->sync.syncState, row->sync.inflightSince});
            if (row->sync.syncState != SyncState::deleted)
                row->sync.syncState = SyncState::inflight;
            row->sync.inflightSince = now;
            SyncedKind<Model>::save(db, *row);
        }
        return marks;
    }
    template <class Model>
    static std::optional<InflightMark> markInflight(Connection& db, const QString& id, const QDateTime& now) {
        const Marks marks = markInflightBatch<Model>(db, {id}, now);
        const auto it = marks.constFind(id);
        return it == marks.cend() ? std::nullopt : std::optional<InflightMark>(*it);
    }
    // Only while the row still stands as the mark left it: a row edited meanwhile keeps its newer state.
    template <class Model>
    static void restoreInflight(Connection& db, const QString& id, const InflightMark& mark) {
        auto row = fetch<Model>(db, id);
        if (!row)
            return;
        const SyncState expected =
            mark.previousState == SyncState::deleted ? SyncState::deleted : SyncState::inflight;
        if (row->sync.syncState != expected)
            return;
        row->sync.syncState = mark.previousState;
        row->sync.inflightSince = mark.previousAttempt;
        SyncedKind<Model>::save(db, *row);
    }

    // Push answers.
    template <class Model>
    static void applyPushSuccess(Connection& db, const QString& id, const std::optional<EntityWire>& reply,
                                 const std::optional<LexoRank>& rank, const QDateTime& now);
    template <class Model>
    static void applyPushFailure(Connection& db, const QString& id, const SyncFailure& failure,
                                 SyncState previousState, const SyncPolicy& policy) {
        auto row = fetch<Model>(db, id);
        if (!row)
            return;
        if (row->sync.syncState == SyncState::inflight)
            row->sync.syncState = previousState;
        const auto recorded =
            failure.recordedOn({row->sync.failureCount, row->sync.lastError}, policy.maxFailures);
        row->sync.failureCount = recorded.failureCount;
        row->sync.lastError = recorded.lastError;
        SyncedKind<Model>::save(db, *row);
    }

    // What an edit sends once merged with the server's current row.
    struct Merged {
        EntityPayload payload;
        // The task's parent, when the merge left the task's completion other than the server's or this
        // computer's: a parent that mirrors its subtasks follows.
        std::optional<QString> parentToFollow{};
    };
    // Before an edit of a row the server has is sent: the row in flight takes the server's current copy
    // field by field against the kept base (RowMerge), its own changes standing over the server's, its
    // notes keep what it replaces of the server's title or notes, and the server's copy becomes the base.
    // A row without a base is sent as it stands, a task keeping the server's title when the server
    // changed it since the last pull. None when
    // the row is no longer in flight or the wire is of another kind: the row goes as listed. The payload
    // is built as for the state the row had before it was marked in flight.
    template <class Model>
    static std::optional<Merged> mergeWithServer(Connection& db, const QString& id, const EntityWire& server,
                                                 SyncState previousState, const SyncPolicy& policy,
                                                 const QDateTime& now);

    // Stuck and flagged rows.
    template <class Model> static qint64 recoverStuck(Connection& db, const QDateTime& now, double timeout) {
        qint64 count = 0;
        const auto rows = TableRows::fetchAll<Synced<Model>>(db, QStringLiteral(R"("syncState" = ?)"),
                                                             {toRaw(SyncState::inflight)});
        for (auto row : rows) {
            if (!isStuck(row.sync.inflightSince, now, timeout))
                continue;
            row.sync.syncState = row.sync.lastSyncedAt ? SyncState::updated : SyncState::created;
            row.sync.failureCount += 1;
            row.sync.lastError = QStringLiteral("Interrupted");
            SyncedKind<Model>::save(db, row);
            ++count;
        }
        return count;
    }
    // A row without a start is stuck at once; the boundary itself is not stuck.
    static bool isStuck(const std::optional<QDateTime>& inflightSince, const QDateTime& now, double timeout);
    template <class Model>
    static std::optional<FlaggedRow> flaggedRow(const Synced<Model>& row, EntityKind kind,
                                                qint64 maxFailures) {
        if (!isDirty(row.sync.syncState) || row.sync.failureCount < maxFailures)
            return std::nullopt;
        return FlaggedRow{kind, row.model.id.rawValue, SyncedKind<Model>::title(row.model),
                          row.sync.lastError, row.sync.syncState == SyncState::deleted};
    }
    template <class Model>
    static std::vector<FlaggedRow> flaggedRows(Connection& db, const SyncPolicy& policy) {
        std::vector<FlaggedRow> flagged;
        for (const auto& row : failedRows<Model>(db, policy.maxFailures)) {
            if (auto entry = flaggedRow(row, SyncedKind<Model>::kind, policy.maxFailures))
                flagged.push_back(std::move(*entry));
        }
        return flagged;
    }
    template <class Model> static qint64 resetFlagged(Connection& db, const SyncPolicy& policy) {
        qint64 count = 0;
        for (auto row : failedRows<Model>(db, policy.maxFailures)) {
            if (!flaggedRow(row, SyncedKind<Model>::kind, policy.maxFailures))
                continue;
            row.sync.failureCount = 0;
            row.sync.lastError.reset();
            row.sync.inflightSince.reset();
            SyncedKind<Model>::save(db, row);
            ++count;
        }
        return count;
    }

    // Pulled pages and the server's copy.
    template <class Model>
    static void applyPage(Connection& db, const SyncPageWire& page, bool full, const QDateTime& now);
    // Overwrites the row whatever its state; a wire of another kind changes nothing.
    template <class Model>
    static void replaceWithServer(Connection& db, const EntityWire& wire, const QDateTime& now) {
        const auto* kindWire = SyncedKind<Model>::wireIn(wire);
        if (!kindWire)
            return;
        const auto existing = fetch<Model>(db, kindWire->id);
        SyncedKind<Model>::save(db, fromWire<Model>(*kindWire, existing, now));
    }
    // The row gone for good after the server confirmed it gone; tasks and projects take their attachment
    // rows with them (their bytes fall to the orphan sweep).
    template <class Model> static void hardDelete(Connection& db, const QString& id) {
        SyncedKind<Model>::remove(db, id);
    }

    // Whether the row holds a change of this computer's against the server's row it last had: a row
    // without a kept base does, as far as can be told; a missing row does not.
    template <class Model> static bool holdsLocalChange(Connection& db, const QString& id) {
        const auto row = fetch<Model>(db, id);
        if (!row)
            return false;
        const std::optional<RowValues> base = SyncBase::fetch<Model>(db, id);
        return !base || RowMerge::changedSince(*base, TableRows::encode(row->model));
    }

    // Counts: rows in "new", "updated" or "deleted"; every row.
    template <class Model> static qint64 dirtyCount(Connection& db) {
        return count(db, TableRecord<Model>::table, true);
    }
    template <class Model> static qint64 rowCount(Connection& db) {
        return count(db, TableRecord<Model>::table, false);
    }

    // Brings the owner's attachment rows in line with the list the server sent for it. A row is never
    // dropped while its upload is pending or in flight, or when it reached the server after the page was
    // built (`builtAt`); such a row keeps its local id, pin and access stamp.
    static void applyPulledAttachments(Connection& db, const std::vector<AttachmentWire>& wires,
                                       const AttachmentOwner& owner, const QDateTime& now,
                                       const QDateTime& builtAt);
    // For every task wire with a reminder list: its stored "synced" reminders the page does not carry
    // are deleted; reminders with local changes or in flight stay.
    static void pruneMissingReminders(Connection& db, const std::vector<TaskWire>& tasks,
                                      const QSet<QString>& pulledIds);
    // The reminder's task exists and is not waiting for its delete.
    static bool hasLiveTask(Connection& db, const Reminder& reminder);

    // Push answers of tasks and reminders under another id.
    // Called instead of the task success write when the answer's id differs from the pushed one other
    // than by letter case. The row moves to the server's id with its subtasks, reminders and attachment
    // rows; the local row is removed.
    static void rekeyTask(Connection& db, const QString& localId, const TaskWire& wire, const QDateTime& now);
    // The fields a local edit carries into a pending row under the server's id: those whose local value
    // differs from the base.
    static void mergeLocalEdits(const TaskItem& local, TaskItem& target, const TaskItem& base);
    // A series instance's materialised subtask copies that were never edited nor pushed, with their
    // attachment rows.
    static void pruneUntouchedSubtaskCopies(Connection& db, const Synced<TaskItem>& instance);
    // The instance the answer spawned is stored unless a local row with pending changes has its id; the
    // instance it removed goes when it has no pending changes. Throws JsonError for an unreadable one.
    static void applyInstanceChanges(Connection& db, const TaskWire& wire, const QDateTime& now);
    static void rekeyReminder(Connection& db, const QString& localId, const QString& serverId);
    // A push built before tasks of the same cycle were answered under new ids, as it must now be sent:
    // a task's parent and a reminder's task carry the new id. `taskIds` maps local ids to server ids.
    static PendingPush followRekeyedTasks(PendingPush push, const QHash<QString, QString>& taskIds);

private:
    template <class Model>
    static Synced<Model> fromWire(const typename SyncedKind<Model>::Wire& wire,
                                  const std::optional<Synced<Model>>& existing, const QDateTime& now) {
        std::optional<Model> model;
        if (existing)
            model = existing->model;
        return Synced<Model>{SyncedKind<Model>::map(wire, model, now), fromServer(now)};
    }
    static qint64 count(Connection& db, const QString& table, bool dirtyOnly);
    // Ids bound in one read of a page's stored rows.
    static constexpr size_t fetchChunk = 500;
    // The stored rows the wires name, by id.
    template <class Model>
    static QHash<QString, Synced<Model>>
    fetchNamed(Connection& db, const std::vector<typename SyncedKind<Model>::Wire>& wires);
    // Writes a pulled row over the stored one, ending as a whole save would: only changed columns are
    // set, a record that did not change is not encoded at all, and task tag links are rewritten only
    // when the tags changed.
    template <class Model>
    static void writeOver(Connection& db, const Synced<Model>& before, const Synced<Model>& pulled);
    // A series kept by a merge waits to be created on the account; when the account's download holds its
    // template with a rule, the account had the series all along: its rule stands as the rest of the row
    // does, and nothing is created.
    static void adoptAccountSeries(const std::optional<Synced<TaskItem>>& kept, const TaskWire& wire,
                                   TaskItem& pulled);
    // Tasks and reminders add their own gates to a push.
    static bool taskMayPush(const Synced<TaskItem>& row, Connection& db);
    static void afterRows(Connection& db, const SyncPageWire& page, const QSet<QString>& seen,
                          EntityKind kind, const QDateTime& now);
    static bool isDeletedPlan(const PlanWire& wire) { return wire.deletedAt.has_value(); }
};

template <class Model>
std::optional<PendingPush> SyncWriter::pendingPush(const Synced<Model>& row, const QDateTime& now,
                                                   const SyncPolicy& policy, Connection& db) {
    const SyncMeta& sync = row.sync;
    if (!isDirty(sync.syncState))
        return std::nullopt;
    if (sync.failureCount >= policy.maxFailures)
        return std::nullopt;
    if (sync.failureCount > 0 && sync.inflightSince &&
        sync.inflightSince->addMSecs(
            qint64(policy.backoffDelay(int(std::min<qint64>(sync.failureCount, 30))) * 1000)) > now)
        return std::nullopt;
    if constexpr (std::is_same_v<Model, TaskItem>) {
        if (!taskMayPush(row, db))
            return std::nullopt;
    }
    if constexpr (std::is_same_v<Model, Reminder>) {
        if (!hasLiveTask(db, row.model))
            return std::nullopt;
    }
    PendingPush push;
    push.kind = SyncedKind<Model>::kind;
    push.id = row.model.id.rawValue;
    push.isDelete = sync.syncState == SyncState::deleted;
    push.parentId = SyncedKind<Model>::parentId(row.model);
    push.rank = SyncedKind<Model>::rank(row.model);
    if (!push.isDelete)
        push.payload = SyncedKind<Model>::payload(row, policy);
    return push;
}

template <class Model>
void SyncWriter::applyPushSuccess(Connection& db, const QString& id, const std::optional<EntityWire>& reply,
                                  const std::optional<LexoRank>& rank, const QDateTime& now) {
    auto row = fetch<Model>(db, id);
    if (!row)
        return;
    if (row->sync.syncState == SyncState::deleted) {
        // Deleted while its upsert was out: the delete goes with a later push.
        row->sync.lastSyncedAt = now;
        row->sync.failureCount = 0;
        row->sync.lastError.reset();
        SyncedKind<Model>::save(db, *row);
        return;
    }
    std::optional<Model> server;
    if (reply) {
        if (const auto* wire = SyncedKind<Model>::wireIn(*reply))
            server = SyncedKind<Model>::map(*wire, row->model, now);
    }
    if (resolution(row->sync) == Resolution::adoptServer) {
        if (server)
            row->model = std::move(*server);
        row->sync.syncState = SyncState::synced;
    } else {
        // Still changed here: what the server now holds is the base of those changes.
        if (server) {
            SyncedKind<Model>::keepServerOwned(row->model, *server, rank);
            SyncBase::store(db, id, *server);
        }
        row->sync.syncState = SyncState::updated;
    }
    if constexpr (std::is_same_v<Model, TaskItem>)
        row->model.rare.set(&TaskRareFields::copyAttachmentsFrom, std::nullopt);
    else if constexpr (std::is_same_v<Model, Project>)
        row->model.copyAttachmentsFrom.reset();
    row->sync.lastSyncedAt = now;
    row->sync.inflightSince.reset();
    row->sync.failureCount = 0;
    row->sync.lastError.reset();
    SyncedKind<Model>::save(db, *row);
}

template <class Model>
QHash<QString, Synced<Model>>
SyncWriter::fetchNamed(Connection& db, const std::vector<typename SyncedKind<Model>::Wire>& wires) {
    QHash<QString, Synced<Model>> rows;
    rows.reserve(qsizetype(wires.size()));
    for (size_t start = 0; start < wires.size(); start += fetchChunk) {
        const size_t end = std::min(wires.size(), start + fetchChunk);
        StatementArguments ids;
        ids.reserve(end - start);
        QString marks;
        for (size_t i = start; i < end; ++i) {
            ids.push_back(wires[i].id);
            marks += i == start ? QStringLiteral("?") : QStringLiteral(",?");
        }
        db.forEach(
            TableRows::selectSql(TableRecord<Model>::table, QStringLiteral(R"("id" IN (%1))").arg(marks)),
            ids, [&](const Row& row) {
                Synced<Model> stored = TableRecord<Synced<Model>>::decode(row);
                QString id = stored.model.id.rawValue;
                rows.insert(std::move(id), std::move(stored));
            });
    }
    return rows;
}

template <class Model>
void SyncWriter::writeOver(Connection& db, const Synced<Model>& before, const Synced<Model>& pulled) {
    if constexpr (std::is_same_v<Model, TaskItem>)
        TaskWriter::saveOver(db, before, pulled);
    else
        TableRows::saveOver(db, before, pulled);
}

template <class Model>
void SyncWriter::applyPage(Connection& db, const SyncPageWire& page, bool full, const QDateTime& now) {
    QSet<QString> seen;
    const auto& wires = SyncedKind<Model>::wires(page);
    seen.reserve(qsizetype(wires.size()));
    // The page's rows as stored, read together; a wire whose id came earlier in the page reads its row
    // again, as the earlier one left it.
    QHash<QString, Synced<Model>> stored = fetchNamed<Model>(db, wires);
    for (const auto& wire : wires) {
        std::optional<Synced<Model>> existing;
        if (seen.contains(wire.id)) {
            existing = fetch<Model>(db, wire.id);
        } else {
            seen.insert(wire.id);
            // Each stored row is taken once: a later wire of the same id reads it again above.
            if (const auto it = stored.find(wire.id); it != stored.end())
                existing = std::move(it.value());
        }
        if (existing && existing->sync.syncState != SyncState::synced)
            continue;
        if constexpr (std::is_same_v<Model, Plan>) {
            if (isDeletedPlan(wire)) {
                if (existing)
                    hardDelete<Model>(db, wire.id);
                continue;
            }
        }
        Synced<Model> pulled = fromWire<Model>(wire, existing, now);
        if constexpr (std::is_same_v<Model, TaskItem>)
            adoptAccountSeries(existing, wire, pulled.model);
        if (existing)
            writeOver(db, *existing, pulled);
        else if constexpr (std::is_same_v<Model, TaskItem>)
            TaskWriter::insertNew(db, pulled);
        else
            TableRows::insert(db, pulled);
    }
    afterRows(db, page, seen, SyncedKind<Model>::kind, now);
    if (!full)
        return;
    // A row the page holds but could not read is no row the server lacks: it keeps its local copy, and
    // when it cannot be named, nothing of its kind goes. Reminders travel in their tasks.
    const QString list = SyncedKind<Model>::kind == EntityKind::reminders ? toRaw(EntityKind::tasks)
                                                                          : toRaw(SyncedKind<Model>::kind);
    const QSet<QString> unread = page.unreadableIds(list);
    for (const SyncPageWire::UnreadableRow& row : page.unreadable) {
        if (row.list == list && (!row.id || SyncedKind<Model>::kind == EntityKind::reminders))
            return;
    }
    seen.unite(unread);
    // Ids and states first: only rows the snapshot does not name cost a further statement.
    std::vector<QString> gone;
    std::vector<QString> lost;
    db.forEach(QStringLiteral(R"(SELECT "id", "syncState", "lastSyncedAt" FROM "%1")")
                   .arg(TableRecord<Model>::table),
               {}, [&](const Row& row) {
                   QString id = row.get<QString>(0);
                   if (seen.contains(id))
                       return;
                   const auto state = syncStateFromRaw(row.get<QString>(1));
                   // A "synced" row never synced is a kept row of a merge that waited for the account's
                   // version: the account lacks it, so it goes as new rather than away. An edit waiting
                   // here is the person's: it creates the row again rather than being lost with it.
                   const bool heldForAccount = state == SyncState::synced && row.isNull(2);
                   if (heldForAccount || state == SyncState::updated)
                       lost.push_back(std::move(id));
                   else if (state == SyncState::synced || state == SyncState::deleted)
                       gone.push_back(std::move(id));
               });
    for (const QString& id : gone)
        hardDelete<Model>(db, id);
    // The server never had these rows: the next push creates them.
    for (const QString& id : lost) {
        auto row = fetch<Model>(db, id);
        if (!row)
            continue;
        row->sync.syncState = SyncState::created;
        row->sync.lastSyncedAt.reset();
        SyncedKind<Model>::save(db, *row);
        SyncBase::forget<Model>(db, id);
    }
}

template <class Model>
std::optional<SyncWriter::Merged>
SyncWriter::mergeWithServer(Connection& db, const QString& id, const EntityWire& server,
                            SyncState previousState, const SyncPolicy& policy, const QDateTime& now) {
    auto row = fetch<Model>(db, id);
    const auto* wire = SyncedKind<Model>::wireIn(server);
    if (!row || !wire || row->sync.syncState != SyncState::inflight)
        return std::nullopt;
    const Model theirs = SyncedKind<Model>::map(*wire, row->model, now);
    const Model mine = row->model;
    if (const std::optional<RowValues> base = SyncBase::fetch<Model>(db, id)) {
        const RowValues server = TableRows::encode(theirs);
        RowMerge::Outcome outcome = RowMerge::merge(*base, TableRows::encode(mine), server);
        RowMerge::keepReplaced(outcome, server);
        row->model = RowMerge::decode<Model>(db, outcome.merged);
    } else if constexpr (std::is_same_v<Model, TaskItem>) {
        const std::optional<QDateTime> pulledUpTo = SyncCursorRecord::fetchOrDefault(db).lastSyncTime;
        if (pulledUpTo && theirs.updatedAt > *pulledUpTo && theirs.title != mine.title) {
            const std::optional<QString> notes =
                mine.notes ? std::optional<QString>(*mine.notes) : std::optional<QString>();
            if (auto kept = KeptText::appended(notes, KeptText::titleLine(theirs.title)))
                row->model.notes = *kept;
        }
    }
    if (!(row->model == mine))
        SyncedKind<Model>::save(db, *row);
    SyncBase::store(db, id, theirs);
    Synced<Model> listed = *row;
    listed.sync.syncState = previousState;
    Merged merged{SyncedKind<Model>::payload(listed, policy)};
    if constexpr (std::is_same_v<Model, TaskItem>) {
        const bool completionMoved =
            row->model.isCompleted != mine.isCompleted || row->model.isCompleted != theirs.isCompleted;
        if (completionMoved && row->model.parentId)
            merged.parentToFollow = row->model.parentId->rawValue;
    }
    return merged;
}

} // namespace vorlenk
