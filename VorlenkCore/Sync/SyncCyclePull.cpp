// The pull of a sync cycle: the server's status facts, then nothing, a paged delta from the cursor or a

#include "VorlenkCore/API/Errors/CaughtError.h"
// full snapshot, each page written together with the cursor it moves to; a new rank epoch or data
// generation reloads everything under the rank freeze once local changes reached the server.
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Sync/SyncCycle.h"
#include "VorlenkCore/Sync/SyncCycleError.h"
#include "VorlenkCore/Sync/SyncPlanner.h"
#include "VorlenkCore/Sync/Writers/TagMirrorWriter.h"
#include "VorlenkCore/Values/LexoRank.h"

namespace vorlenk {

namespace {

// The error has to be rethrown before SyncPlanner can look at it as an exception. A thrown value
// that is not a std::exception counts as not too old, so runPullPlan reports it instead of
// downloading a snapshot.
bool isSinceTooOld(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return SyncPlanner::isSinceTooOld(e);
    } catch (...) {
        return false;
    }
}

// A missing value shows as "?". The text goes into the resync log lines and decides nothing.
QString generationText(const std::optional<qint64>& generation) {
    return generation ? QString::number(*generation) : QStringLiteral("?");
}

QString epochText(const std::optional<RankBucket>& bucket) {
    return bucket ? toRaw(*bucket) : QStringLiteral("?");
}

// Releases the rank freeze on every way out of a resync, unless someone else had set it.
class FreezeHold {
public:
    // owns_ remembers whether this object set the freeze. If it was set already, owns_ is false
    // and the destructor leaves the release to the earlier holder.
    explicit FreezeHold(RankFreeze& freeze) : freeze_(freeze), owns_(freeze.freezeIfClear()) {}
    ~FreezeHold() {
        if (owns_)
            freeze_.clear();
    }
    // A copy with owns_ set would clear the freeze as soon as the first of the two went away,
    // while the other still counted on it.
    FreezeHold(const FreezeHold&) = delete;
    FreezeHold& operator=(const FreezeHold&) = delete;

private:
    RankFreeze& freeze_;
    bool owns_;
};

} // namespace

// Asks the server for its status first, then compares it with the local cursor. A changed epoch or
// generation goes straight to resync, past the planner; otherwise runPullPlan carries out what
// SyncPlanner picks. pushFailed is handed on for resync, which does not reload while a failed push
// leaves changes waiting here.
QCoro::Task<SyncCycle::PullResult> SyncCycle::pull(bool full, bool pushFailed, SyncBudget budget,
                                                   std::stop_token stop) const {
    const QDateTime at = now();
    if (const auto reason = budget.stop(at, stop))
        co_return PullResult::stopped(*reason);

    SyncStatusWire status;
    std::exception_ptr error;
    try {
        status = co_await api->status(stop);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        co_return pullResult(error, stop);

    // Both facts are recorded before a plan is chosen, so they are kept even when the pull then
    // skips. Neither call lets an error out, so they cannot fail the pull.
    recordTrashRetention(status.trashRetentionDays);
    recordCaptureGrammar(status.captureGrammar);

    SyncCursorRecord stored;
    try {
        auto task = readDetached([](Connection& db) { return SyncCursorRecord::fetchOrDefault(db); });
        stored = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        // A read that broke off while a stop was requested counts as cancelled, and no error is
        // shown for it.
        if (stop.stop_requested())
            co_return PullResult::stopped(SyncStop::cancelled);
        co_return PullResult::failed({SyncStatus::Error{caughtErrorText(error)}});
    }

    // Both cursors start as the same record. context.cursor takes the values adopted below, while
    // context.stored stays as read, because applyPulledPage compares it with the database before
    // writing.
    PullContext context{stored, stored, status.changeToken, pushFailed};
    // The epoch is tested first. If both values changed, this one resync takes over both, and its
    // log line names the epoch.
    if (rankEpochChanged(stored.rankEpoch, status.rankEpoch))
        co_return co_await resync(status.rankEpoch, status.dataGeneration, true, context, budget, stop);
    // A value missing on either side is not a change: stored 4 and server 5 start a resync, while
    // nothing stored and server 5 falls through to the adoption below.
    if (stored.dataGeneration && status.dataGeneration && *stored.dataGeneration != *status.dataGeneration)
        co_return co_await resync(status.rankEpoch, status.dataGeneration, false, context, budget, stop);

    bool adopted = false;
    // A cursor without an epoch or generation takes the server's as its starting point, with no
    // reload. So far this is in memory only: it reaches the database with the next page written,
    // or through saveCursor when the plan is to skip.
    if (!context.cursor.rankEpoch && status.rankEpoch) {
        context.cursor.rankEpoch = status.rankEpoch;
        adopted = true;
    }
    if (!context.cursor.dataGeneration && status.dataGeneration) {
        context.cursor.dataGeneration = status.dataGeneration;
        adopted = true;
    }
    const SyncPlanner::PullPlan plan =
        SyncPlanner::pullPlan(context.cursor, context.token, at, full, budget, policy);
    co_return co_await runPullPlan(plan, context, adopted, budget, stop);
}

QCoro::Task<SyncCycle::PullResult> SyncCycle::runPullPlan(SyncPlanner::PullPlan plan, PullContext context,
                                                          bool cursorAdopted, SyncBudget budget,
                                                          std::stop_token stop) const {
    if (std::holds_alternative<SyncPlanner::PullPlan::Skip>(plan.value)) {
        // A skip writes no page, so adopted values are saved on their own. Otherwise a later pull
        // would adopt afresh, and a generation that went from 5 to 6 in between would go
        // unnoticed.
        if (cursorAdopted) {
            std::exception_ptr error;
            try {
                co_await saveCursor(context.cursor);
            } catch (...) {
                error = std::current_exception();
            }
            if (error)
                co_return pullResult(error, stop);
        }
        co_return PullResult::done();
    }
    if (std::holds_alternative<SyncPlanner::PullPlan::Full>(plan.value)) {
        // A run with a deadline never downloads a snapshot.
        if (budget.deadline)
            co_return PullResult::stopped(SyncStop::deadline);
        co_return co_await pullFull(context.cursor, context, stop);
    }

    // Skip and Full have returned by now; std::get throws if the plan holds anything but a Delta.
    const QDateTime since = std::get<SyncPlanner::PullPlan::Delta>(plan.value).since;
    DeltaOutcome outcome;
    std::exception_ptr error;
    try {
        outcome = co_await pullDeltas(since, context, budget, stop);
    } catch (...) {
        // C++ allows no co_await inside a catch handler, so the error is carried out of it: the
        // fallback to pullFull below has to be awaited.
        error = std::current_exception();
    }
    if (error) {
        if (!isSinceTooOld(error))
            co_return pullResult(error, stop);
        qCInfo(lcSync, "Delta cursor too old; falling back to the full snapshot");
        // The plan was a delta, so the deadline test of the Full branch was not passed and has to
        // be made here as well.
        if (budget.deadline)
            co_return PullResult::stopped(SyncStop::deadline);
        co_return co_await pullFull(context.cursor, context, stop);
    }
    switch (outcome.kind) {
    case DeltaOutcome::Kind::stopped:
        co_return PullResult::stopped(outcome.stop);
    // A page showed a rank outside the cursor's epoch. The bucket seen in that page becomes the
    // new epoch, not the one from the status answer; the generation stays the cursor's.
    case DeltaOutcome::Kind::rankEpochChanged:
        co_return co_await resync(outcome.bucket, context.cursor.dataGeneration, true, context, budget, stop);
    case DeltaOutcome::Kind::finished:
        break;
    }
    co_return PullResult::done();
}

// Fetches the snapshot as a single page and writes it with its cursor. The cursor passed in
// already holds the epoch and generation to save, while context.stored is what the database must
// still hold for the write to go through.
QCoro::Task<SyncCycle::PullResult> SyncCycle::pullFull(SyncCursorRecord cursor, PullContext context,
                                                       std::stop_token stop) const {
    std::exception_ptr error;
    try {
        const SyncPageWire page = co_await api->full(stop);
        // Checked between download and write, so a pull cancelled here leaves tables and cursor as
        // they were.
        if (stop.stop_requested())
            co_return PullResult::stopped(SyncStop::cancelled);
        const QDateTime at = now();
        SyncCursorRecord next = cursor;
        // The sync time is the server's clock, because it is later sent back to the server as a
        // starting point; lastFullFetch is this computer's clock.
        next.lastSyncTime = page.serverTime;
        // This token was read before the snapshot was requested. A change made on the server in
        // between gives it a newer token, so the next comparison finds a difference and looks
        // again.
        next.changeToken = context.token;
        next.lastFullFetch = at;
        const SyncCycle self = *this;
        auto task = Perf::asyncInterval(QLatin1StringView("sync.pull.page"), [self, context, page, next] {
            return self.applyPulledPage(context.stored, page, true, next);
        });
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        co_return pullResult(error, stop);
    co_return PullResult::done();
}

// Each page is written with the cursor it leads to, so a stop between pages keeps what was
// applied. From T0, a truncated page with nextSince T1 saves T1 and the next request asks from T1;
// a last page with serverTime T2 saves T2 and the token. Errors are left to the caller, which must
// see them to choose the snapshot.
QCoro::Task<SyncCycle::DeltaOutcome> SyncCycle::pullDeltas(QDateTime since, PullContext context,
                                                           SyncBudget budget, std::stop_token stop) const {
    SyncCursorRecord working = context.cursor;
    SyncCursorRecord expected = context.stored;
    qint64 applied = 0;
    QDateTime at = now();
    const SyncCycle self = *this;
    for (;;) {
        if (stop.stop_requested())
            co_return DeltaOutcome{DeltaOutcome::Kind::stopped, SyncStop::cancelled};
        if (budget.deadline && at >= *budget.deadline)
            co_return DeltaOutcome{DeltaOutcome::Kind::stopped, SyncStop::deadline};

        const SyncPageWire page = co_await api->changes(since, stop);
        // Tested before the page is written: ranks of two buckets cannot be ordered against each
        // other, so the page is dropped and a resync follows. The SyncStop value here is a filler
        // that runPullPlan does not read for this kind.
        if (const auto bucket = changedRankBucket(page, working.rankEpoch))
            co_return DeltaOutcome{DeltaOutcome::Kind::rankEpochChanged, SyncStop::cancelled, *bucket};
        if (stop.stop_requested())
            co_return DeltaOutcome{DeltaOutcome::Kind::stopped, SyncStop::cancelled};

        if (page.truncated && page.nextSince) {
            SyncCursorRecord next = working;
            next.lastSyncTime = page.nextSince;
            // An intermediate cursor carries no token, so the next pull continues instead of skipping.
            next.changeToken.reset();
            working = next;
            auto task =
                Perf::asyncInterval(QLatin1StringView("sync.pull.page"), [self, expected, page, next] {
                    return self.applyPulledPage(expected, page, false, next);
                });
            co_await std::move(task);
            // The write has just stored this cursor, so the next page must be compared with it.
            // With the old value kept, the second page would be refused as workspaceChanged.
            expected = working;
            ++applied;
            // Truncated pages count, the last one does not. With maxPages 2, a second truncated
            // page is still written and then the pull stops.
            if (applied >= budget.maxPages)
                co_return DeltaOutcome{DeltaOutcome::Kind::stopped, SyncStop::pageBudget};
            since = *page.nextSince;
            at = now();
            continue;
        }

        SyncCursorRecord last = working;
        last.lastSyncTime = page.serverTime;
        last.changeToken = context.token;
        auto task = Perf::asyncInterval(QLatin1StringView("sync.pull.page"), [self, expected, page, last] {
            return self.applyPulledPage(expected, page, false, last);
        });
        co_await std::move(task);
        co_return DeltaOutcome{DeltaOutcome::Kind::finished};
    }
}

// Defers, or freezes ranks, pushes and reloads, in that order. A deferred resync returns done
// without writing a cursor, so the next pull meets the same difference and tries again.
QCoro::Task<SyncCycle::PullResult> SyncCycle::resync(std::optional<RankBucket> epoch,
                                                     std::optional<qint64> generation, bool epochChanged,
                                                     PullContext context, SyncBudget budget,
                                                     std::stop_token stop) const {
    const QString reason =
        epochChanged
            ? QStringLiteral("Rank epoch %1 → %2").arg(epochText(context.cursor.rankEpoch), epochText(epoch))
            : QStringLiteral("Data generation %1 → %2")
                  .arg(generationText(context.cursor.dataGeneration), generationText(generation));
    if (context.pushFailed) {
        qCInfo(lcSync).noquote() << QStringLiteral("%1: push failed, resync deferred").arg(reason);
        co_return PullResult::done();
    }
    // Tested before the freeze and the push, since the snapshot they prepare for is not allowed in
    // a run with a deadline.
    if (budget.deadline)
        co_return PullResult::stopped(SyncStop::deadline);

    // Being a local of the coroutine, this lasts through the awaited push and snapshot and ends at
    // whichever co_return below is taken.
    const FreezeHold freeze(database->rankFreeze());
    qCInfo(lcSync).noquote() << QStringLiteral("%1: resync").arg(reason);

    // Pending rows go out before the snapshot is requested, so that it can already contain them.
    if (budget.pushes) {
        const SyncCycle self = *this;
        auto task = Perf::asyncInterval(QLatin1StringView("sync.push"),
                                        [self, budget, stop] { return self.push(budget, stop); });
        const PushResult pushed = co_await std::move(task);
        if (const auto* stopped = std::get_if<PushEvent::Stopped>(&pushed.event.value))
            co_return PullResult::stopped(stopped->reason);
        // One failed row is enough to defer: 9 synced and 1 failed keep the old data in place. A
        // rate limit, a missing sign-in or an outdated client arrives as an event. Rows counted as
        // deletedElsewhere do not hold the reload back.
        if (!pushed.event.isNone() || pushed.completed.failed > 0) {
            qCInfo(lcSync).noquote() << QStringLiteral(
                                            "%1: resync deferred, pending changes did not reach the server")
                                            .arg(reason);
            co_return PullResult::done();
        }
    }

    // A value that was not given leaves the cursor's own, so an epoch change without a known
    // generation does not erase the stored one.
    SyncCursorRecord cursor = context.cursor;
    if (epoch)
        cursor.rankEpoch = epoch;
    if (generation)
        cursor.dataGeneration = generation;
    co_return co_await pullFull(cursor, context, stop);
}

QCoro::Task<> SyncCycle::applyPulledPage(SyncCursorRecord expected, SyncPageWire page, bool full,
                                         SyncCursorRecord newCursor) const {
    const QDateTime at = now();
    auto task = writeDetached([expected, page, full, newCursor, at](Connection& db) {
        // The page was requested on the strength of the expected cursor. If the database holds
        // another one by now, the write is refused before a table is touched, and pullResult shows
        // that as cancelled, not as a failure.
        if (SyncCursorRecord::fetchOrDefault(db) != expected)
            throw SyncCycleError(SyncCycleError::Kind::workspaceChanged);
        for (const EntityTable& table : EntityTable::all())
            table.applyPage(db, page, full, at);
        TagMirrorWriter::applyPage(page, full, at, db);
        // Saved last, so the cursor does not move past a page whose rows threw on the way in.
        TableRows::save(db, newCursor);
    });
    // Warnings and the counter wait for the write, so a refused page adds nothing to either.
    co_await std::move(task);
    // Named by kind and id only: what the row holds can be the person's text.
    for (const SyncPageWire::UnreadableRow& row : page.unreadable) {
        if (row.id)
            qCWarning(lcSync).noquote()
                << QStringLiteral("Could not read %1 %2 of a pulled page; the rest applied: %3")
                       .arg(row.list, *row.id, row.fault);
        else
            qCWarning(lcSync).noquote()
                << QStringLiteral(
                       "Could not read a row of %1 without a readable id in a pulled page; the rest "
                       "applied: %2")
                       .arg(row.list, row.fault);
    }
    // The counter is optional and lies outside this object, so pages applied through copies of the
    // cycle add to the same total.
    if (unreadRows)
        *unreadRows += qint64(page.unreadable.size());
}

// Gives an error status for whatever count it gets, so it is meant for counts above zero.
SyncStatus SyncCycle::unreadStatus(qint64 rows) {
    return {SyncStatus::Error{
        rows == 1
            ? QStringLiteral("1 change from the server could not be read and is missing here")
            : QStringLiteral("%1 changes from the server could not be read and are missing here").arg(rows)}};
}

// Serves the skip path, where no page carries the cursor. Errors go to the caller.
QCoro::Task<> SyncCycle::saveCursor(SyncCursorRecord cursor) const {
    auto task = writeDetached([cursor](Connection& db) { TableRows::save(db, cursor); });
    co_await std::move(task);
}

// An absent value leaves the recorded one alone, unlike in recordCaptureGrammar. If the stored
// value cannot be read it counts as absent, so the write is still tried; a failing write is logged
// and the pull goes on.
void SyncCycle::recordTrashRetention(std::optional<qint64> days) const {
    if (!days)
        return;
    std::optional<qint64> stored;
    try {
        stored = database->workspace().trashRetentionDays;
    } catch (...) {
    }
    if (stored == days)
        return;
    try {
        updateWorkspace([&](WorkspaceRecord& record) { record.trashRetentionDays = days; });
    } catch (...) {
        qCCritical(lcSync).noquote() << QStringLiteral("Could not record the Trash retention window: %1")
                                            .arg(caughtErrorText(std::current_exception()));
    }
}

// Here an absent version is a value too: a server that no longer sends one clears the record. That
// is why a failed read gives up, as it could not be told from nothing being stored.
void SyncCycle::recordCaptureGrammar(std::optional<qint64> version) const {
    std::optional<qint64> stored;
    try {
        stored = database->workspace().captureGrammar;
    } catch (...) {
        return;
    }
    if (stored == version)
        return;
    try {
        updateWorkspace([&](WorkspaceRecord& record) { record.captureGrammar = version; });
    } catch (...) {
        qCCritical(lcSync).noquote() << QStringLiteral("Could not record the capture grammar: %1")
                                            .arg(caughtErrorText(std::current_exception()));
    }
}

// The stop is tested first, because a request broken off by it may surface as some other error. A
// SyncCycleError also counts as cancelled; the rest becomes a failure with its status.
SyncCycle::PullResult SyncCycle::pullResult(std::exception_ptr error, const std::stop_token& stop) const {
    if (stop.stop_requested())
        return PullResult::stopped(SyncStop::cancelled);
    try {
        std::rethrow_exception(error);
    } catch (const SyncCycleError&) {
        return PullResult::stopped(SyncStop::cancelled);
    } catch (...) {
    }
    return PullResult::failed(status(error));
}

bool SyncCycle::rankEpochChanged(const std::optional<RankBucket>& stored,
                                 const std::optional<RankBucket>& server) {
    return stored && server && *stored != *server;
}

// Returns the bucket of the first rank that differs, looking through tasks, then projects, then
// areas. With current bucket 0, tasks all in 0 and one project in 1, the result is 1. Without a
// current bucket there is nothing to compare with.
std::optional<RankBucket> SyncCycle::changedRankBucket(const SyncPageWire& page,
                                                       const std::optional<RankBucket>& current) {
    if (!current)
        return std::nullopt;
    auto differing = [&](const std::optional<QString>& order) -> std::optional<RankBucket> {
        // A missing or unreadable order gives no rank and is passed over, so it cannot set off a
        // resync.
        const std::optional<LexoRank> rank = LexoRank::fromRaw(order);
        if (rank && rank->bucket() != *current)
            return rank->bucket();
        return std::nullopt;
    };
    for (const TaskWire& task : page.tasks)
        if (const auto bucket = differing(task.order))
            return bucket;
    for (const ProjectWire& project : page.projects)
        if (const auto bucket = differing(project.order))
            return bucket;
    for (const AreaWire& area : page.areas)
        if (const auto bucket = differing(area.order))
            return bucket;
    return std::nullopt;
}

} // namespace vorlenk
