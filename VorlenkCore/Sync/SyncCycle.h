#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Concurrency/SerialExecutor.h"
#include "VorlenkCore/API/Auth/SyncSessionProviding.h"
#include "VorlenkCore/Database/AppDatabase.h"
#include "VorlenkCore/Database/SyncState/SyncCursorRecord.h"
#include "VorlenkCore/Sync/Background/SyncBudget.h"
#include "VorlenkCore/Sync/Cycle/MarkKey.h"
#include "VorlenkCore/Sync/Cycle/PushResult.h"
#include "VorlenkCore/Sync/PendingPush.h"
#include "VorlenkCore/Sync/Remote/RemoteSyncAPI.h"
#include "VorlenkCore/Sync/SyncPlanner.h"
#include "VorlenkCore/Sync/SyncPolicy.h"
#include "VorlenkCore/Sync/Tables/EntityTable.h"
#include "VorlenkCore/Sync/WorkspaceIdentity.h"
#include "VorlenkCore/Wire/Sync/SyncFailure.h"
#include "VorlenkCore/Wire/Sync/SyncStatus.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stop_token>
#include <type_traits>
#include <vector>

namespace vorlenk {

struct WorkspaceRecord;

// One synchronisation pass of an account workspace: it checks the workspace still belongs to the
// account, refreshes the session, hands interrupted pushes back, pushes every pending row one at a time,
// pulls the server's changes page by page (or a full snapshot), then sweeps expired trash and
// materialises due series. A run never throws: every failure ends in its outcome.
//
// Every write that stores server data goes through write(), which refuses it inside its own
// transaction once the workspace no longer belongs to the cycle's identity. Database work runs on the
// worker executor when there is one, so the thread that awaits the cycle keeps serving; a write queued
// there always runs to its end, so a cancelled cycle never loses the answer of a request that already
// succeeded. A value, copied freely; a run fills its own copy's identity.
struct SyncCycle {
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<RemoteSyncAPI> api;
    std::shared_ptr<SyncSessionProviding> session;
    SyncPolicy policy;
    std::shared_ptr<const Clock> clock;
    std::optional<WorkspaceIdentity> identity;
    // Where database work runs; none runs it on the awaiting thread.
    std::shared_ptr<SerialExecutor> worker;
    // Rows of the pulled pages of one run that could not be read, set aside; a run counts its own.
    std::shared_ptr<std::atomic<qint64>> unreadRows;

    // What one run did.
    struct Outcome {
        SyncStatus status;
        // Rows pushed and rows that failed; 0 and 0 when no push ran.
        PushComplete push;
        // Seconds the server asked the pushes to wait.
        std::optional<double> retryAfter;
        // The pull ran to its end, or stopped on its page budget or deadline.
        bool pulled = false;
        std::optional<SyncStop> stop;

        static Outcome empty(SyncStatus status, std::optional<SyncStop> stop = std::nullopt) {
            return {std::move(status), {}, std::nullopt, false, stop};
        }
        bool operator==(const Outcome&) const = default;
    };

    // How a pull ended.
    struct PullResult {
        enum class Kind { done, stopped, failed };
        Kind kind = Kind::done;
        SyncStop stop = SyncStop::cancelled; // when stopped
        SyncStatus status;                   // when failed

        static PullResult done() { return {}; }
        static PullResult stopped(SyncStop reason) { return {Kind::stopped, reason, {}}; }
        static PullResult failed(SyncStatus status) {
            return {Kind::failed, SyncStop::cancelled, std::move(status)};
        }
        bool operator==(const PullResult&) const = default;
    };

    using Marks = QHash<MarkKey, SyncWriter::InflightMark>;

    QDateTime now() const { return clock->now(); }

    // The whole pass. `full` asks the pull for a full snapshot; pushes wait while `pushHoldUntil` lies
    // ahead; `stop` cancels at the fixed points and aborts requests in flight.
    QCoro::Task<Outcome> run(bool full, std::optional<QDateTime> pushHoldUntil, SyncBudget budget,
                             std::stop_token stop) const;
    // Rows of every table whose push is stuck past the timeout go back to their pending state; returns
    // how many. Logs, never throws.
    QCoro::Task<qint64> recoverInflight(QDateTime at) const;
    // Expired synced trash goes for good; returns how many rows. Logs, never throws.
    QCoro::Task<qint64> sweepExpiredTrash() const;

    // Push.
    QCoro::Task<PushResult> push(SyncBudget budget, std::stop_token stop) const;
    // Before an edit of a row the server has is sent, the server's current row is read and the edit
    // merged with it field by field (SyncWriter::mergeWithServer). Gives what to send in place of the
    // listed payload; none sends the row as listed (the server lacks it). Throws the read's or the
    // write's error, which fails the row's push.
    // A row listed as new is merged only when the server had it before (it has a base): a row kept
    // through a sign-out and sent again after signing in with Merge. `known` is the server's row when it
    // was already read for this push (none inside: the server has none), so it is not asked twice.
    QCoro::Task<std::optional<SyncWriter::Merged>>
    mergeWithServer(PendingPush row, EntityTable table, SyncState previousState, std::stop_token stop,
                    std::optional<std::optional<EntityWire>> known = std::nullopt) const;
    // After a merge moved a subtask's completion: its parent takes the server's copy when it has no
    // changes of its own, follows its subtasks when it mirrors them, as a local edit would, and is sent
    // at once when that changed it. Logs, never throws: a parent not sent waits for a later push.
    QCoro::Task<> followParent(QString parentId, QString childId, std::stop_token stop) const;
    // Every table's pending rows, in kind order, as of `at`.
    std::vector<PendingPush> pendingPushes(Connection& db, const QDateTime& at) const;
    // Marks the rows in flight in one write; one mark per row marked.
    QCoro::Task<Marks> markInflight(std::vector<PendingPush> rows) const;
    // Sends one row and records the answer. Gives the server's id when a task was answered under
    // another one. Throws the server's or the write's error.
    QCoro::Task<std::optional<QString>> pushRow(PendingPush row, EntityTable table, SyncState previousState,
                                                std::stop_token stop) const;
    // Before a change of a row the server had is sent: throws DeletedElsewhere, with the row removed
    // here, when the server no longer has a row this computer had synced and the row holds no change of
    // this computer's; the server's other errors as they come. Gives the server's row, none when it has
    // none (the send then creates the row again with the change).
    QCoro::Task<std::optional<EntityWire>> confirmOnServer(PendingPush row, EntityTable table,
                                                           std::stop_token stop) const;
    QCoro::Task<> pushReminder(PendingPush row, EntityTable table, SyncState previousState,
                               std::stop_token stop) const;
    // Hands marked rows that were not sent back to the state their marks kept. Logs, never throws.
    QCoro::Task<> restoreUnsent(std::vector<PendingPush> rows, Marks marks) const;

    // Pull.
    QCoro::Task<PullResult> pull(bool full, bool pushFailed, SyncBudget budget, std::stop_token stop) const;
    // Both present and different.
    static bool rankEpochChanged(const std::optional<RankBucket>& stored,
                                 const std::optional<RankBucket>& server);
    // The first rank bucket among the page's task, project and area ranks that is not `current`.
    static std::optional<RankBucket> changedRankBucket(const SyncPageWire& page,
                                                       const std::optional<RankBucket>& current);
    // One page with its cursor, in one write, refused when the stored cursor is no longer `expected`.
    // The rows it set aside as unreadable are logged by kind and id and counted for the run's status.
    QCoro::Task<> applyPulledPage(SyncCursorRecord expected, SyncPageWire page, bool full,
                                  SyncCursorRecord newCursor) const;
    QCoro::Task<> saveCursor(SyncCursorRecord cursor) const;
    void recordTrashRetention(std::optional<qint64> days) const;
    void recordCaptureGrammar(std::optional<qint64> version) const;
    PullResult pullResult(std::exception_ptr error, const std::stop_token& stop) const;

    // One write transaction: the identity check (when there is an identity) and then the body. A
    // mismatch throws SyncCycleError workspaceChanged before the body runs; any error rolls back
    // everything the body wrote. Runs on the calling thread.
    template <class F> decltype(auto) write(F&& body) const {
        return database->writer().write([&](Connection& db) -> decltype(auto) {
            if (identity)
                identity->verify(db, database->environment());
            return body(db);
        });
    }
    // The same write on the worker: once queued it commits even when the awaiting cycle is cancelled.
    template <class F> auto writeDetached(F body) const -> QCoro::Task<std::invoke_result_t<F, Connection&>> {
        // Without the worker: the step may end on the worker's thread, which must never own its executor.
        SyncCycle self = *this;
        self.worker.reset();
        auto step = [self, body = std::move(body)]() mutable { return self.write(body); };
        return onWorker(std::move(step));
    }
    // One read transaction on the worker.
    template <class F> auto readDetached(F body) const -> QCoro::Task<std::invoke_result_t<F, Connection&>> {
        auto step = [database = database, body = std::move(body)]() mutable {
            return database->reader().read(body);
        };
        return onWorker(std::move(step));
    }
    // Runs a step on the worker, or in place without one.
    template <class F> auto onWorker(F step) const -> QCoro::Task<std::invoke_result_t<F>> {
        using Result = std::invoke_result_t<F>;
        if (!worker) {
            if constexpr (std::is_void_v<Result>) {
                step();
                co_return;
            } else {
                co_return step();
            }
        }
        // A named task, not a temporary inside the await: some compilers destroy such temporaries twice.
        auto task = worker->run(std::move(step));
        if constexpr (std::is_void_v<Result>) {
            co_await std::move(task);
        } else {
            co_return co_await std::move(task);
        }
    }
    // Applies the change to the workspace row (or the default one) under the same identity check.
    void updateWorkspace(const std::function<void(WorkspaceRecord&)>& change) const;

    // The status of a run whose pull set rows aside that could not be read.
    static SyncStatus unreadStatus(qint64 rows);
    // The status the user is shown for a failed cycle: the session or version failures by their case, an
    // unreachable server as offline, anything else as an error with its text.
    static SyncStatus status(const std::exception& error);
    static SyncStatus status(std::exception_ptr error);

private:
    struct PushPrelude {
        std::optional<PushResult> give;
        std::vector<PendingPush> rows;
        Marks marks;
    };
    struct PullContext {
        SyncCursorRecord cursor;
        SyncCursorRecord stored;
        std::optional<QString> token;
        bool pushFailed = false;
    };
    struct DeltaOutcome {
        enum class Kind { stopped, rankEpochChanged, finished };
        Kind kind = Kind::finished;
        SyncStop stop = SyncStop::cancelled;
        RankBucket bucket = RankBucket::zero;
    };

    QCoro::Task<PushPrelude> pushPrelude(std::stop_token stop) const;
    QCoro::Task<PushResult> pushRows(std::vector<PendingPush> rows, Marks marks, SyncBudget budget,
                                     std::stop_token stop) const;
    QCoro::Task<> recordFailure(PendingPush row, EntityTable table, SyncFailure failure,
                                SyncState previousState) const;
    QCoro::Task<> pushRule(PendingPush row, std::stop_token stop) const;

    QCoro::Task<PullResult> runPullPlan(SyncPlanner::PullPlan plan, PullContext context, bool cursorAdopted,
                                        SyncBudget budget, std::stop_token stop) const;
    QCoro::Task<DeltaOutcome> pullDeltas(QDateTime since, PullContext context, SyncBudget budget,
                                         std::stop_token stop) const;
    QCoro::Task<PullResult> pullFull(SyncCursorRecord cursor, PullContext context,
                                     std::stop_token stop) const;
    QCoro::Task<PullResult> resync(std::optional<RankBucket> epoch, std::optional<qint64> generation,
                                   bool epochChanged, PullContext context, SyncBudget budget,
                                   std::stop_token stop) const;
};

} // namespace vorlenk
