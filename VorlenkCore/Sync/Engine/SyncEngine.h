#pragma once

#include "Platform/Clock/Clock.h"
#include "Platform/Concurrency/SerialExecutor.h"
#include "VorlenkCore/API/Profile/FollowUpTemplateService.h"
#include "VorlenkCore/Mutations/SyncSignal.h"
#include "VorlenkCore/Sync/Background/BackgroundRefreshing.h"
#include "VorlenkCore/Sync/Engine/SyncEngineConfiguration.h"
#include "VorlenkCore/Sync/Engine/UpdateStream.h"
#include "VorlenkCore/Sync/SyncCycle.h"
#include "VorlenkCore/Wire/Sync/FlaggedRow.h"
#include "VorlenkCore/Wire/Sync/SyncTrigger.h"

#include <QObject>
#include <QUuid>
#include <chrono>
#include <coroutine>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vorlenk {

// Decides when the workspace is synchronised with the server. It turns signals (started, stopped,
// foreground, online, a committed local change, a timer tick, an explicit request) into sync cycles,
// runs at most one at a time, folds the requests that arrive meanwhile into one rerun, and publishes
// the status and each cycle's push counts to any number of listeners. A cycle whose server says the
// client is outdated or the sign-in is gone halts the engine until the next start().
//
// The engine belongs to the thread that made it (the API client's): its event loop is the engine's
// executor, and between two awaits an operation runs alone, so its state needs no lock. The signals may
// be sent from any thread; they are queued to the engine's thread. A cycle's database work runs on a
// serial executor of its own, so the engine keeps answering while a cycle writes.
class SyncEngine final : public BackgroundRefreshing,
                         public SyncSignal,
                         public std::enable_shared_from_this<SyncEngine> {
public:
    using Configuration = SyncEngineConfiguration;

    struct Account {
        std::shared_ptr<AppDatabase> database;
        std::shared_ptr<RemoteSyncAPI> api;
        SyncCycle cycle;
    };

    // An engine without an account: it counts changes and never syncs.
    static std::shared_ptr<SyncEngine> localOnly(Configuration configuration = {});
    static std::shared_ptr<SyncEngine>
    make(std::shared_ptr<AppDatabase> database, std::shared_ptr<RemoteSyncAPI> api,
         std::shared_ptr<SyncSessionProviding> session, Configuration configuration = {},
         std::shared_ptr<const Clock> clock = std::make_shared<SystemClock>());
    ~SyncEngine() override;
    SyncEngine(const SyncEngine&) = delete;
    SyncEngine& operator=(const SyncEngine&) = delete;

    // Signals; from any thread.
    void start();
    void stop();
    void cancelCycle();
    void setForeground(bool foreground);
    void setOnline(bool online);
    void noteChange() override;

    // Streams, operations and actions are called on the engine's thread; only the signals above may come
    // from elsewhere.
    // The current status at once, then every change; no value is ever repeated.
    UpdateStream<SyncStatus> statusUpdates();
    // The push counts of every cycle that ends from now on.
    UpdateStream<PushComplete> pushCompletions();

    // stop(), then waits until a running cycle has been through its end.
    QCoro::Task<> stopAndWait();
    // Returns once no cycle runs. The cancellable form, on a stop of its token, cancels the cycle it
    // waits for (never a later one) and returns.
    QCoro::Task<> awaitIdle(bool cancellable, std::stop_token stop = {});
    // The only way a cycle starts: none when it was not admitted (offline, one running, halted). Stopping
    // `stop` cancels the cycle only for a background caller.
    QCoro::Task<std::optional<SyncCycle::Outcome>> runCycle(SyncTrigger trigger, SyncBudget budget,
                                                            bool background, std::stop_token stop = {});

    // Actions.
    // Waits for a running cycle, then runs one; its push counts, none when it was not admitted.
    QCoro::Task<std::optional<PushComplete>> syncNow(bool full);
    // Clears the failures of every flagged row and the push hold, then syncs.
    QCoro::Task<std::optional<PushComplete>> retryFlagged();
    // Takes the server's version of each row (or drops the row the server no longer has), in order; the
    // first other failure is thrown and leaves the later rows as they are.
    QCoro::Task<> discard(std::vector<FlaggedRow> rows);
    // Every table's flagged rows, in kind order; empty without an account. Throws database errors.
    std::vector<FlaggedRow> flaggedRows() const;
    // Empties the server's trash; the local trash is the caller's. Throws the network error without an
    // account, and the server's errors.
    QCoro::Task<> emptyTrashRemotely(std::stop_token stop = {}) override;
    QCoro::Task<AccountCancellationWire> cancelAccountRemotely(AccountCancellationRequest request);
    // The follow-up template service over the HTTP client behind the sync routes; none for another
    // transport.
    std::optional<FollowUpTemplateService> followUpTemplateService() const;

    // Background refresh.
    QCoro::Task<BackgroundSyncState> backgroundSyncState() override;
    QCoro::Task<RefreshOutcome> refresh(SyncTrigger trigger, SyncBudget budget,
                                        std::stop_token stop) override;
    QCoro::Task<> setForegroundState(bool foreground) override;

    // Series gone from the server: the template and its subtasks, with their attachment rows, for good.
    static void dropVanishedSeries(const QString& templateId, Connection& db);
    // The server's rule replaces the template's (its local materialisation kept) and the template's
    // current revision counts as acknowledged, with its failures cleared. A missing template is skipped.
    static void adoptServerTemplate(const QString& templateId, const TaskWire& wire, Connection& db);

    qint64 pendingChangeCount() const { return pendingChangeCount_; }
    const SyncStatus& status() const { return status_; }
    const std::optional<PushComplete>& lastPushComplete() const { return lastPushComplete_; }
    bool isOnline() const { return isOnline_; }
    bool isStarted() const { return isStarted_; }
    bool isForeground() const { return isForeground_; }
    bool isRunning() const { return isRunning_; }
    bool isLocalOnly() const { return !account_; }
    const SyncPolicy& policy() const { return configuration_.policy; }
    const std::optional<QDateTime>& pushHoldUntil() const { return pushHoldUntil_; }

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        quint64 generation = 0;
    };
    struct IdleWait;

    SyncEngine(std::optional<Account> account, Configuration configuration,
               std::shared_ptr<const Clock> clock);

    // Runs the signal here when called on the engine's thread, else queues it there.
    template <class F> bool deferToOwnThread(F signal);
    void publish(const SyncStatus& status);
    void scheduleCycle(SyncTrigger trigger);
    void startTimer();
    bool canStartCycle(bool full);
    void finishCycle(const SyncCycle::Outcome& outcome, quint64 stopGeneration,
                     const SyncStatus& previousStatus);
    void resumeIdleWaiters();
    void abandonIdleWait(const QUuid& id, quint64 generation);
    QCoro::Task<> debounceLoop(std::weak_ptr<SyncEngine> engine, std::stop_token stop);
    QCoro::Task<> timerLoop(std::weak_ptr<SyncEngine> engine, std::stop_token stop);
    QCoro::Task<> scheduledCycle(std::shared_ptr<SyncEngine> self, QUuid id, SyncTrigger trigger);
    void preemptForegroundCycle();

    qint64 pendingChangeCount_ = 0;
    SyncStatus status_;
    std::optional<PushComplete> lastPushComplete_;
    bool isOnline_ = true;
    bool isStarted_ = false;
    bool isForeground_ = true;
    std::optional<Account> account_;
    Configuration configuration_;
    std::shared_ptr<const Clock> clock_;
    bool isRunning_ = false;
    bool startDeferred_ = false;
    std::optional<SyncTrigger> rerunRequested_;
    std::optional<QDateTime> pushHoldUntil_;
    // Until this run's first push: the waits an earlier run left on failed rows are not owed.
    bool owesFirstPush_ = true;
    // Until this run's first cycle: no push of this run is out, so every row still marked in flight
    // was left so by an earlier one.
    bool beforeFirstCycle_ = true;
    std::optional<std::stop_source> debounceTask_;
    std::optional<std::stop_source> timerTask_;
    std::optional<std::stop_source> currentCycle_;
    QHash<QUuid, bool> scheduledCycles_;
    quint64 cycleGeneration_ = 0;
    bool currentCycleIsBackground_ = false;
    quint64 stopGeneration_ = 0;
    QHash<QUuid, Waiter> idleWaiters_;
    std::vector<std::weak_ptr<UpdateBuffer<SyncStatus>>> statusSubscribers_;
    std::vector<std::weak_ptr<UpdateBuffer<PushComplete>>> pushSubscribers_;
    // Where queued signals, sleeps and resumed waiters run: the engine's thread.
    std::unique_ptr<QObject> context_;
};

} // namespace vorlenk
