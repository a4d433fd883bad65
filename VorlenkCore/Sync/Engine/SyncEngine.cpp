/*
 * Runs sync cycles one at a time and decides when the next begins. Start, foreground, network,
 * change and timer events lead to runCycle, which asks canStartCycle, awaits a copy of the
 * account's SyncCycle, then publishes the results and wakes whoever waits for idle. A request that
 * meets a running cycle is folded into rerunRequested_ instead of starting a second one. No mutex
 * guards the engine's state: triggers from other threads are requeued onto the thread of context_
 * before they touch it. Running cycles and sleeping loops are ended through stop tokens.
 */
#include "VorlenkCore/Sync/Engine/SyncEngine.h"

#include "Platform/Database/UnwritableDatabaseError.h"
#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/API/Errors/APIError.h"
#include "VorlenkCore/API/Requests/APIClient.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Database/Rows/TableRows.h"
#include "VorlenkCore/Database/SyncState/WorkspaceRecord.h"
#include "VorlenkCore/Database/Writers/TaskWriter.h"
#include "VorlenkCore/Sync/Remote/ClientSyncAPI.h"
#include "VorlenkCore/Sync/Writers/TaskTreeDeletion.h"

#include <QNetworkReply>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

namespace vorlenk {

namespace {

// One sleep that ends when its time has passed or its token asks it to stop, whichever comes first.
struct SleepState {
    // Guards handle and ended between the coroutine going to sleep and whatever ends the sleep.
    std::mutex mutex;
    std::coroutine_handle<> handle;
    bool ended = false;

    void end() {
        std::coroutine_handle<> waiting;
        {
            std::lock_guard lock(mutex);
            // The timer and the stop can both arrive here; only the first may resume, since
            // resuming twice for one suspension is undefined.
            if (ended)
                return;
            ended = true;
            waiting = handle;
        }
        // Resumed after the lock is released, because the coroutine continues inside this call and
        // must not run with the mutex held.
        if (waiting)
            waiting.resume();
    }
};

struct SleepAwaiter {
    QObject* context;
    std::chrono::milliseconds duration;
    std::shared_ptr<SleepState> state;

    bool await_ready() const {
        std::lock_guard lock(state->mutex);
        return state->ended;
    }
    bool await_suspend(std::coroutine_handle<> handle) {
        {
            std::lock_guard lock(state->mutex);
            // An end that came after await_ready found no handle to resume. Returning false lets
            // the coroutine carry on instead of sleeping with nothing left to wake it.
            if (state->ended)
                return false;
            state->handle = handle;
        }
        // The lambda shares ownership of the state, as a sleep cut short leaves this timer
        // pending; when it fires, end() finds ended set and does nothing.
        QTimer::singleShot(duration, context, [state = state] { state->end(); });
        return true;
    }
    void await_resume() const noexcept {}
};

// A stop on the context's thread ends the sleep at once; from elsewhere it is queued there.
QCoro::Task<> sleepFor(QObject* context, std::chrono::milliseconds duration, std::stop_token stop) {
    auto state = std::make_shared<SleepState>();
    // A token that is already stopped runs the callback during construction, so on the context's
    // thread the sleep is over before it begins.
    std::stop_callback onStop(stop, [context, state] {
        if (QThread::currentThread() == context->thread())
            state->end();
        else
            QMetaObject::invokeMethod(
                context, [state] { state->end(); }, Qt::QueuedConnection);
    });
    // A named awaiter, not a temporary inside the await: some compilers destroy such temporaries twice.
    SleepAwaiter awaiter{context, duration, state};
    co_await awaiter;
}

// Takes the cycle by value so that the coroutine frame owns it for as long as the run lasts,
// whatever becomes of the caller's object.
QCoro::Task<SyncCycle::Outcome> runCopy(SyncCycle cycle, bool full, std::optional<QDateTime> hold,
                                        SyncBudget budget, std::stop_token stop) {
    co_return co_await cycle.run(full, hold, budget, stop);
}

// The error of an action that needs the server when the engine has no account.
APIError notConnected() {
    return APIError(APIError::Network{int(QNetworkReply::HostNotFoundError)});
}

// The workspace file no longer takes writes: its permissions or its mount changed since it was opened.
// A database in memory always does. Asks the file system; touches nothing.
bool refusesWrites(const AppDatabase& database) {
    if (database.pool()->isInMemory())
        return false;
    try {
        UnwritableDatabaseError::refuseUnwritable(database.pool()->path());
    } catch (const UnwritableDatabaseError&) {
        return true;
    }
    return false;
}

} // namespace

// Parks the awaiting coroutine in idleWaiters_ under its id. It never checks whether a cycle is
// running; awaitIdle does that just before. Whoever resumes the handle takes the entry out first,
// so it is resumed once.
struct SyncEngine::IdleWait {
    SyncEngine* engine;
    QUuid id;
    quint64 generation;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        engine->idleWaiters_.insert(id, {handle, generation});
    }
    void await_resume() const noexcept {}
};

// An engine without an account counts as being in the foreground whatever the configuration says.
// The first initialiser reads account and configuration before later ones move them, so
// isForeground_ has to be declared ahead of account_ and configuration_.
SyncEngine::SyncEngine(std::optional<Account> account, Configuration configuration,
                       std::shared_ptr<const Clock> clock)
    : isForeground_(account ? configuration.startsInForeground : true), account_(std::move(account)),
      configuration_(std::move(configuration)), clock_(std::move(clock)),
      context_(std::make_unique<QObject>()) {}

std::shared_ptr<SyncEngine> SyncEngine::localOnly(Configuration configuration) {
    return std::shared_ptr<SyncEngine>(
        new SyncEngine(std::nullopt, std::move(configuration), std::make_shared<SystemClock>()));
}

std::shared_ptr<SyncEngine> SyncEngine::make(std::shared_ptr<AppDatabase> database,
                                             std::shared_ptr<RemoteSyncAPI> api,
                                             std::shared_ptr<SyncSessionProviding> session,
                                             Configuration configuration,
                                             std::shared_ptr<const Clock> clock) {
    SyncCycle cycle;
    // The database and the api are copied here because the account below takes them too; the
    // session goes to the cycle alone.
    cycle.database = database;
    cycle.api = api;
    cycle.session = std::move(session);
    cycle.policy = configuration.policy;
    cycle.clock = clock;
    cycle.worker = SerialExecutor::onOwnThread(QStringLiteral("vorlenk.sync"));
    Account account{std::move(database), std::move(api), std::move(cycle)};
    return std::shared_ptr<SyncEngine>(
        new SyncEngine(std::move(account), std::move(configuration), std::move(clock)));
}

SyncEngine::~SyncEngine() {
    // The sleeping loops end at once; nothing of theirs outlives the engine.
    if (timerTask_)
        timerTask_->request_stop();
    if (debounceTask_)
        debounceTask_->request_stop();
}

// Returns true when the call was handed to the context's thread, and the caller must then return
// at once. The queued signal calls the same method again, which gets false here and does the work.
// It holds the engine weakly, so it neither prolongs the engine's life nor reaches a destroyed
// one.
template <class F> bool SyncEngine::deferToOwnThread(F signal) {
    if (QThread::currentThread() == context_->thread())
        return false;
    std::weak_ptr<SyncEngine> weak = weak_from_this();
    QMetaObject::invokeMethod(
        context_.get(),
        [weak, signal] {
            if (auto engine = weak.lock())
                signal(*engine);
        },
        Qt::QueuedConnection);
    return true;
}

// Triggers.

void SyncEngine::start() {
    if (deferToOwnThread([](SyncEngine& engine) { engine.start(); }))
        return;
    if (!account_)
        return;
    isStarted_ = true;
    // A start follows a new sign-in: the refusal of the old session no longer holds cycles back.
    if (std::holds_alternative<SyncStatus::AccountNeedsSignIn>(status_.value))
        publish({SyncStatus::Idle{}});
    if (isForeground_) {
        startTimer();
        scheduleCycle(SyncTrigger::normal);
    } else {
        // No cycle starts in the background. setForeground(true) makes up for it, or
        // setOnline(true) if the network is still down at that moment.
        startDeferred_ = true;
    }
}

void SyncEngine::setForeground(bool foreground) {
    if (deferToOwnThread([foreground](SyncEngine& engine) { engine.setForeground(foreground); }))
        return;
    if (foreground == isForeground_)
        return;
    isForeground_ = foreground;
    if (!foreground) {
        if (timerTask_)
            std::exchange(timerTask_, std::nullopt)->request_stop();
        if (debounceTask_)
            std::exchange(debounceTask_, std::nullopt)->request_stop();
        return;
    }
    // rerunRequested_ and startDeferred_ are left untouched by this return, so what was put off is
    // not lost while offline.
    if (!isStarted_ || !isOnline_)
        return;
    startTimer();
    // Coming to the foreground by itself only restarts the timer; a cycle follows at once only if
    // one was requested or put off meanwhile.
    if (rerunRequested_ || startDeferred_) {
        startDeferred_ = false;
        const std::optional<SyncTrigger> taken = std::exchange(rerunRequested_, std::nullopt);
        scheduleCycle(taken == SyncTrigger::full ? SyncTrigger::full : SyncTrigger::normal);
    }
}

void SyncEngine::setOnline(bool online) {
    if (deferToOwnThread([online](SyncEngine& engine) { engine.setOnline(online); }))
        return;
    if (online == isOnline_)
        return;
    isOnline_ = online;
    if (!online) {
        // Only the timer stops; a cycle already under way is not cancelled.
        if (timerTask_)
            std::exchange(timerTask_, std::nullopt)->request_stop();
        if (isStarted_)
            publish({SyncStatus::Offline{}});
        return;
    }
    if (isStarted_ && isForeground_) {
        // The cycle scheduled below serves as the deferred start; a flag left set would make a
        // later setForeground(true) schedule another.
        startDeferred_ = false;
        startTimer();
        scheduleCycle(SyncTrigger::normal);
    }
}

void SyncEngine::noteChange() {
    if (deferToOwnThread([](SyncEngine& engine) { engine.noteChange(); }))
        return;
    // Counted ahead of the checks, so changes made while stopped, in the background or without an
    // account are included.
    ++pendingChangeCount_;
    if (!isStarted_ || !isForeground_ || !account_)
        return;
    // Each change restarts the wait: with a debounce of 2 s, changes at 0 s and 1 s lead to one
    // cycle at 3 s. The stopped loop wakes, sees its token and returns without a cycle.
    if (debounceTask_)
        debounceTask_->request_stop();
    std::stop_source source;
    debounceTask_ = source;
    debounceLoop(weak_from_this(), source.get_token());
}

QCoro::Task<> SyncEngine::debounceLoop(std::weak_ptr<SyncEngine> engine, std::stop_token stop) {
    // Members are read directly only before the first suspension, while the caller still holds the
    // engine. Afterwards the engine may be gone and is reached through the weak pointer.
    QObject* context = context_.get();
    const auto delay = configuration_.debounce;
    co_await sleepFor(context, delay, stop);
    if (stop.stop_requested())
        co_return;
    auto self = engine.lock();
    if (!self || !self->isStarted_ || !self->isForeground_)
        co_return;
    co_await self->runCycle(SyncTrigger::normal, SyncBudget::unbounded(), false);
}

void SyncEngine::startTimer() {
    if (timerTask_)
        timerTask_->request_stop();
    std::stop_source source;
    timerTask_ = source;
    timerLoop(weak_from_this(), source.get_token());
}

QCoro::Task<> SyncEngine::timerLoop(std::weak_ptr<SyncEngine> engine, std::stop_token stop) {
    QObject* context = context_.get();
    const auto interval = configuration_.timerInterval;
    while (!stop.stop_requested()) {
        co_await sleepFor(context, interval, stop);
        if (stop.stop_requested())
            co_return;
        // The strong pointer lasts for one round, so it holds the engine during a cycle but not
        // during the sleep.
        auto self = engine.lock();
        if (!self)
            co_return;
        // The cycle is awaited before the next sleep, so the interval counts from the end of one
        // cycle, not from its start.
        if (self->isStarted_ && self->isForeground_)
            co_await self->runCycle(SyncTrigger::normal, SyncBudget::unbounded(), false);
    }
}

void SyncEngine::stop() {
    if (deferToOwnThread([](SyncEngine& engine) { engine.stop(); }))
        return;
    isStarted_ = false;
    startDeferred_ = false;
    // A running cycle remembers the earlier number. finishCycle sees the difference and does not
    // publish that cycle's status over the Idle set below.
    ++stopGeneration_;
    if (currentCycle_)
        currentCycle_->request_stop();
    if (timerTask_)
        std::exchange(timerTask_, std::nullopt)->request_stop();
    if (debounceTask_)
        std::exchange(debounceTask_, std::nullopt)->request_stop();
    // Otherwise a request from before the stop would still be waiting when the engine is started
    // again.
    rerunRequested_.reset();
    publish({SyncStatus::Idle{}});
}

void SyncEngine::cancelCycle() {
    if (deferToOwnThread([](SyncEngine& engine) { engine.cancelCycle(); }))
        return;
    // Unlike stop(), this leaves the timer, a pending debounce and a requested rerun in place, and
    // the engine stays started.
    if (currentCycle_)
        currentCycle_->request_stop();
}

// Cycles.

void SyncEngine::scheduleCycle(SyncTrigger trigger) {
    const QUuid id = QUuid::createUuid();
    scheduledCycles_.insert(id, true);
    // The strong pointer keeps the engine alive until the scheduled cycle has ended, unlike the
    // debounce and timer loops, which hold it weakly while they sleep.
    scheduledCycle(shared_from_this(), id, trigger);
}

QCoro::Task<> SyncEngine::scheduledCycle(std::shared_ptr<SyncEngine> self, QUuid id, SyncTrigger trigger) {
    // Begins on a later turn of the event loop, as a task of its own.
    co_await sleepFor(context_.get(), std::chrono::milliseconds(0), {});
    co_await self->runCycle(trigger, SyncBudget::unbounded(), false);
    self->scheduledCycles_.remove(id);
}

bool SyncEngine::canStartCycle(bool full) {
    if (!isOnline_) {
        publish({SyncStatus::Offline{}});
        return false;
    }
    if (isRunning_) {
        // Any number of requests become one rerun, and full outranks normal: a normal request
        // after a full one leaves it full, and a full one raises a waiting normal one.
        rerunRequested_ =
            (full || rerunRequested_ == SyncTrigger::full) ? SyncTrigger::full : SyncTrigger::normal;
        return false;
    }
    // A status that stops the engine also blocks background cycles and explicit syncs until
    // another status is published.
    return !status_.stopsEngine();
}

QCoro::Task<std::optional<SyncCycle::Outcome>> SyncEngine::runCycle(SyncTrigger trigger, SyncBudget budget,
                                                                    bool background, std::stop_token stop) {
    if (!account_ || !canStartCycle(trigger == SyncTrigger::full))
        co_return std::nullopt;

    // Nothing is awaited between the check above and this line, so two callers on the engine's
    // thread cannot both get through.
    isRunning_ = true;
    ++cycleGeneration_;
    currentCycleIsBackground_ = background;
    const quint64 stopGeneration = stopGeneration_;
    // Must be taken before Syncing is published, or a cycle that ends early would restore Syncing
    // as its status.
    const SyncStatus previousStatus = status_;
    std::stop_source source;
    currentCycle_ = source;
    publish({SyncStatus::Syncing{}});

    // Only a background run listens to the caller's token. The captured source shares its stop
    // state with currentCycle_, so the caller, stop() and cancelCycle() all reach the same cycle.
    std::optional<std::stop_callback<std::function<void()>>> link;
    if (background)
        link.emplace(stop, std::function<void()>([source]() mutable { source.request_stop(); }));
    // A change waiting when the program starts goes with its first sync, however recently an earlier
    // run failed to send it or was quit while sending it.
    SyncCycle cycle = account_->cycle;
    // Both adjustments are made on this run's copy; the policy in account_->cycle stays as
    // configured.
    if (owesFirstPush_)
        cycle.policy.backoffCap = 0;
    if (std::exchange(beforeFirstCycle_, false))
        cycle.policy.inflightTimeout = 0;
    auto task =
        runCopy(std::move(cycle), trigger == SyncTrigger::full, pushHoldUntil_, budget, source.get_token());
    const SyncCycle::Outcome outcome = co_await std::move(task);
    link.reset();
    // beforeFirstCycle_ falls with the first cycle whatever comes of it, but this flag stays until
    // a cycle has pulled or has had a pushed row succeed or fail.
    if (outcome.pulled || outcome.push.synced + outcome.push.failed > 0)
        owesFirstPush_ = false;

    currentCycle_.reset();
    // Lowered before the waiters are woken, since awaitIdle goes back to waiting for as long as it
    // is set.
    isRunning_ = false;
    // The hold lasts until the server's time, however many cycles run before it, but no longer than the
    // engine's own longest backoff whatever the server asked.
    if (outcome.retryAfter) {
        const double cap = configuration_.policy.backoffCap;
        // With a cap of 300, a server asking for 900 s gets 300 and one asking for -5 gets 0. A
        // value that is not finite takes the cap directly, as llround could not convert it.
        const double wait =
            std::isfinite(*outcome.retryAfter) ? std::clamp(*outcome.retryAfter, 0.0, cap) : cap;
        pushHoldUntil_ = clock_->now().addMSecs(std::llround(wait * 1000));
    } else if (!outcome.stop && pushHoldUntil_ && *pushHoldUntil_ <= clock_->now())
        pushHoldUntil_.reset();
    lastPushComplete_ = outcome.push;
    // Subscribers are held weakly: a stream that was let go shows up as an expired pointer and is
    // erased during this pass.
    for (auto it = pushSubscribers_.begin(); it != pushSubscribers_.end();) {
        if (auto buffer = it->lock()) {
            buffer->put(outcome.push);
            ++it;
        } else {
            it = pushSubscribers_.erase(it);
        }
    }
    // Comes before the rerun check below, because it may clear isStarted_, which that check reads.
    finishCycle(outcome, stopGeneration, previousStatus);
    resumeIdleWaiters();
    // A request that cannot run in the background stays in rerunRequested_ until
    // setForeground(true) takes it.
    if (rerunRequested_ && isStarted_ && isForeground_)
        scheduleCycle(*std::exchange(rerunRequested_, std::nullopt));
    co_return outcome;
}

void SyncEngine::finishCycle(const SyncCycle::Outcome& outcome, quint64 stopGeneration,
                             const SyncStatus& previousStatus) {
    if (stopGeneration == stopGeneration_) {
        if (outcome.stop == SyncStop::deadline || outcome.stop == SyncStop::cancelled) {
            qCInfo(lcSync).noquote() << QStringLiteral("Sync cycle stopped early (%1); %2 pushed")
                                            .arg(toRaw(*outcome.stop))
                                            .arg(outcome.push.synced);
            // A cycle cut short by its deadline or a cancellation has no verdict on the account,
            // so the status from before it returns. One that ended on its page budget publishes
            // its own status.
            publish(previousStatus);
        } else {
            publish(outcome.status);
        }
    } else {
        qCInfo(lcSync).noquote()
            << QStringLiteral("Sync cycle ended by stop(); %1 pushed").arg(outcome.push.synced);
    }
    if (outcome.status.stopsEngine()) {
        if (timerTask_)
            std::exchange(timerTask_, std::nullopt)->request_stop();
        // With this false, the timer, debounce and rerun paths start nothing more until start() is
        // called again.
        isStarted_ = false;
    }
}

void SyncEngine::publish(const SyncStatus& status) {
    // An equal status is dropped here, so subscribers hear changes only.
    if (status == status_)
        return;
    status_ = status;
    for (auto it = statusSubscribers_.begin(); it != statusSubscribers_.end();) {
        if (auto buffer = it->lock()) {
            buffer->put(status_);
            ++it;
        } else {
            it = statusSubscribers_.erase(it);
        }
    }
}

UpdateStream<SyncStatus> SyncEngine::statusUpdates() {
    auto buffer = std::make_shared<UpdateBuffer<SyncStatus>>();
    statusSubscribers_.push_back(buffer);
    // A new subscriber gets the current status at once, whereas pushCompletions hands out only
    // pushes that end after subscribing.
    buffer->put(status_);
    return UpdateStream<SyncStatus>(std::move(buffer));
}

UpdateStream<PushComplete> SyncEngine::pushCompletions() {
    auto buffer = std::make_shared<UpdateBuffer<PushComplete>>();
    pushSubscribers_.push_back(buffer);
    return UpdateStream<PushComplete>(std::move(buffer));
}

// Waiting.

void SyncEngine::resumeIdleWaiters() {
    // The table is emptied first, so a waiter that finds another cycle running can register again
    // without being mixed up with this batch.
    const QHash<QUuid, Waiter> waiters = std::exchange(idleWaiters_, {});
    for (const Waiter& waiter : waiters) {
        std::coroutine_handle<> handle = waiter.handle;
        // Queued, so that runCycle completes its remaining steps before a waiter goes on and
        // perhaps starts the next cycle.
        QMetaObject::invokeMethod(
            context_.get(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }
}

void SyncEngine::abandonIdleWait(const QUuid& id, quint64 generation) {
    // The call arrives through the event queue, and by then another cycle may be running.
    // Comparing the generation makes sure only the cycle the wait began on is cancelled.
    if (isRunning_ && cycleGeneration_ == generation && currentCycle_)
        currentCycle_->request_stop();
    const auto waiter = idleWaiters_.constFind(id);
    // The cycle ended first and its waiters are already on their way; a second resume must not
    // follow.
    if (waiter == idleWaiters_.cend())
        return;
    std::coroutine_handle<> handle = waiter->handle;
    idleWaiters_.erase(waiter);
    QMetaObject::invokeMethod(
        context_.get(), [handle] { handle.resume(); }, Qt::QueuedConnection);
}

QCoro::Task<> SyncEngine::awaitIdle(bool cancellable, std::stop_token stop) {
    // A wake-up is only a hint: another waiter may have started a new cycle before this one got
    // its turn, so the flag is tested again.
    while (isRunning_) {
        const QUuid id = QUuid::createUuid();
        const quint64 generation = cycleGeneration_;
        if (!cancellable) {
            IdleWait wait{this, id, generation};
            co_await wait;
            continue;
        }
        // With a stopped token this returns while the cycle may still be winding down, so
        // returning does not prove the engine idle.
        if (stop.stop_requested()) {
            if (currentCycle_)
                currentCycle_->request_stop();
            co_return;
        }
        std::weak_ptr<SyncEngine> weak = weak_from_this();
        // Runs on whichever thread requests the stop, so it only queues the work. Queuing also
        // lets IdleWait enter its handle before abandonIdleWait looks for the id.
        std::stop_callback onStop(stop, [weak, id, generation] {
            if (auto engine = weak.lock()) {
                QMetaObject::invokeMethod(
                    engine->context_.get(),
                    [weak, id, generation] {
                        if (auto alive = weak.lock())
                            alive->abandonIdleWait(id, generation);
                    },
                    Qt::QueuedConnection);
            }
        });
        IdleWait wait{this, id, generation};
        co_await wait;
    }
}

QCoro::Task<> SyncEngine::stopAndWait() {
    stop();
    // stop() only asks the cycle to end; the wait below lasts until it really has.
    if (!isRunning_)
        co_return;
    if (currentCycle_)
        currentCycle_->request_stop();
    co_await awaitIdle(false);
}

// Background refresh.

QCoro::Task<BackgroundSyncState> SyncEngine::backgroundSyncState() {
    if (!account_)
        co_return BackgroundSyncState::localOnly();
    auto task = account_->cycle.readDetached([database = account_->database](Connection& db) {
        const WorkspaceRecord workspace = TableRows::fetchOne<WorkspaceRecord>(db).value_or(
            WorkspaceRecord::defaultFor(database->environment()));
        return BackgroundSyncState{workspace.mode, refusesWrites(*database),
                                   SyncCursorRecord::fetchOrDefault(db).lastFullFetch};
    });
    co_return co_await std::move(task);
}

void SyncEngine::preemptForegroundCycle() {
    // A background cycle already running is not interrupted; refresh waits for it to end.
    if (!isRunning_ || currentCycleIsBackground_)
        return;
    qCInfo(lcSync, "Background routine: cancelling the running foreground cycle");
    if (currentCycle_)
        currentCycle_->request_stop();
    // The interrupted foreground cycle is owed a repeat. A request already waiting is kept, as it
    // may be a full one.
    if (!rerunRequested_)
        rerunRequested_ = SyncTrigger::normal;
}

QCoro::Task<RefreshOutcome> SyncEngine::refresh(SyncTrigger trigger, SyncBudget budget,
                                                std::stop_token stop) {
    if (!account_)
        co_return RefreshOutcome{RefreshOutcome::Skipped{}};
    preemptForegroundCycle();
    while (isRunning_) {
        // Checked in each round, because awaitIdle returns at once for a stopped token and the
        // loop would otherwise spin while the cycle winds down.
        if (stop.stop_requested()) {
            if (currentCycle_)
                currentCycle_->request_stop();
            break;
        }
        co_await awaitIdle(true, stop);
    }
    if (stop.stop_requested())
        co_return RefreshOutcome{RefreshOutcome::Cancelled{}};
    const std::optional<SyncCycle::Outcome> outcome = co_await runCycle(trigger, budget, true, stop);
    // No outcome means the cycle was refused, either for being offline or for a status that stops
    // the engine; that status becomes the failure.
    if (!outcome)
        co_return RefreshOutcome{
            RefreshOutcome::Failed{isOnline_ ? status_ : SyncStatus{SyncStatus::Offline{}}}};
    // The stop reason is judged before the status, so a run that used up its budget counts as a
    // success whatever status it carries.
    if (outcome->stop == SyncStop::pageBudget || outcome->stop == SyncStop::deadline)
        co_return RefreshOutcome{RefreshOutcome::StoppedOnBudget{}};
    if (outcome->stop == SyncStop::cancelled)
        co_return RefreshOutcome{RefreshOutcome::Cancelled{}};
    if (std::holds_alternative<SyncStatus::Synced>(outcome->status.value))
        co_return RefreshOutcome{RefreshOutcome::Completed{}};
    if (std::holds_alternative<SyncStatus::Idle>(outcome->status.value))
        co_return RefreshOutcome{RefreshOutcome::Skipped{}};
    co_return RefreshOutcome{RefreshOutcome::Failed{outcome->status}};
}

QCoro::Task<> SyncEngine::setForegroundState(bool foreground) {
    setForeground(foreground);
    co_return;
}

// Actions.

QCoro::Task<std::optional<PushComplete>> SyncEngine::syncNow(bool full) {
    if (!account_)
        co_return std::nullopt;
    // A cycle already running may have passed over the latest changes, so this waits for it and
    // then runs one of its own.
    while (isRunning_)
        co_await awaitIdle(false);
    const auto outcome =
        co_await runCycle(full ? SyncTrigger::full : SyncTrigger::normal, SyncBudget::unbounded(), false);
    if (!outcome)
        co_return std::nullopt;
    co_return outcome->push;
}

QCoro::Task<std::optional<PushComplete>> SyncEngine::retryFlagged() {
    if (!account_)
        co_return std::nullopt;
    std::exception_ptr error;
    qint64 reset = 0;
    try {
        auto task = account_->cycle.onWorker([database = account_->database, policy = configuration_.policy] {
            return database->writer().write([&](Connection& db) {
                qint64 sum = 0;
                for (const EntityTable& table : EntityTable::all())
                    sum += table.resetFlagged(db, policy);
                return sum;
            });
        });
        reset = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    // A failed reset is only logged; the cycle below runs all the same.
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            qCCritical(lcSync).noquote() << QStringLiteral("Could not reset flagged rows: %1").arg(e.what());
        }
    } else {
        qCInfo(lcSync).noquote() << QStringLiteral("Retrying %1 flagged row(s)").arg(reset);
    }
    // Lets the coming cycle push without waiting for the time the server asked for. A cycle still
    // running may set the hold anew when it ends.
    pushHoldUntil_.reset();
    while (isRunning_)
        co_await awaitIdle(false);
    const auto outcome = co_await runCycle(SyncTrigger::normal, SyncBudget::unbounded(), false);
    if (!outcome)
        co_return std::nullopt;
    co_return outcome->push;
}

QCoro::Task<> SyncEngine::discard(std::vector<FlaggedRow> rows) {
    if (!account_)
        throw notConnected();
    const SyncCycle cycle = account_->cycle;
    for (const FlaggedRow& row : rows) {
        const auto table = EntityTable::registry().constFind(row.kind);
        // A kind missing from the registry is passed over, and the remaining rows are still
        // handled.
        if (table == EntityTable::registry().cend())
            continue;
        const EntityTable kindTable = *table;
        const QDateTime at = clock_->now();
        std::exception_ptr error;
        try {
            // A recurrence template is fetched by its own call and merged into the local task,
            // which keeps part of its local state; the other kinds go through replaceWithServer.
            if (row.kind == EntityKind::recurrences) {
                const TaskWire wire =
                    co_await account_->api->getRecurrenceTemplate(ID<TaskItem>(row.rowId), {});
                auto task = cycle.onWorker([database = account_->database, id = row.rowId, wire] {
                    database->writer().write([&](Connection& db) { adoptServerTemplate(id, wire, db); });
                });
                co_await std::move(task);
            } else {
                const EntityWire wire = co_await account_->api->fetchOne(row.kind, row.rowId, {});
                auto task = cycle.onWorker([database = account_->database, kindTable, wire, at] {
                    database->writer().write(
                        [&](Connection& db) { kindTable.replaceWithServer(db, wire, at); });
                });
                co_await std::move(task);
            }
        } catch (const APIError& e) {
            // Only a 404 means the row is gone. Any other error ends the loop: rows before this
            // one are already settled, and those after it are untouched.
            if (e.status() != 404)
                throw;
            // Kept for later because co_await is not allowed inside a catch handler, and the local
            // deletion has to be awaited.
            error = std::current_exception();
        }
        if (!error)
            continue;
        // The server no longer has the row: it goes here too.
        auto task = cycle.onWorker([database = account_->database, kindTable, row] {
            database->writer().write([&](Connection& db) {
                if (row.kind == EntityKind::recurrences)
                    dropVanishedSeries(row.rowId, db);
                else
                    kindTable.hardDelete(db, row.rowId);
            });
        });
        co_await std::move(task);
    }
}

std::vector<FlaggedRow> SyncEngine::flaggedRows() const {
    if (!account_)
        return {};
    const SyncPolicy rowPolicy = configuration_.policy;
    // Reads on the calling thread; the rows come in the order of EntityTable::all(), as they do in
    // AccountState::fetch.
    return account_->database->reader().read([&](Connection& db) {
        std::vector<FlaggedRow> rows;
        for (const EntityTable& table : EntityTable::all()) {
            std::vector<FlaggedRow> ofKind = table.flaggedRows(db, rowPolicy);
            rows.insert(rows.end(), ofKind.begin(), ofKind.end());
        }
        return rows;
    });
}

QCoro::Task<> SyncEngine::emptyTrashRemotely(std::stop_token stop) {
    if (!account_)
        throw notConnected();
    co_await account_->api->emptyTrash(stop);
}

QCoro::Task<AccountCancellationWire> SyncEngine::cancelAccountRemotely(AccountCancellationRequest request) {
    if (!account_)
        throw notConnected();
    co_return co_await account_->api->cancelAccount(std::move(request), {});
}

std::optional<FollowUpTemplateService> SyncEngine::followUpTemplateService() const {
    if (!account_)
        return std::nullopt;
    // Only a ClientSyncAPI has a client to hand on, so an engine made with another RemoteSyncAPI
    // offers no service.
    const auto* http = dynamic_cast<const ClientSyncAPI*>(account_->api.get());
    if (!http)
        return std::nullopt;
    return FollowUpTemplateService(http->client());
}

void SyncEngine::dropVanishedSeries(const QString& templateId, Connection& db) {
    // A series goes as a task tree rooted at the template, not through the single-row hardDelete
    // that discard uses for other kinds.
    TaskTreeDeletion::deleteTaskTree(db, templateId);
}

void SyncEngine::adoptServerTemplate(const QString& templateId, const TaskWire& wire, Connection& db) {
    std::optional<Synced<TaskItem>> row = TaskQueries::fetchSynced(db, ID<TaskItem>(templateId));
    // The task may have been deleted here while the reply was under way; nothing is left to update
    // then.
    if (!row)
        return;
    TaskItem& task = row->model;
    const qint64 revision = task.rare->ruleRev;
    // Marks the local rule revision as acknowledged: with ruleRev at 4 and ruleAckedRev at 2, both
    // are 4 afterwards.
    task.rare.set(&TaskRareFields::ruleAckedRev, revision);
    // A reply without a rule leaves the local recurrence as it is.
    if (std::optional<RecurrenceRule> serverRule = wire.recurrenceRule()) {
        // The local pass over the series keeps its own progress.
        if (task.rare->recurrence && task.rare->recurrence->materialisedThrough)
            serverRule->materialisedThrough = task.rare->recurrence->materialisedThrough;
        task.rare.set(&TaskRareFields::recurrence, std::move(serverRule));
    }
    // Clears the record of failed pushes and the in-flight mark, so the row no longer carries its
    // earlier failures into the next push.
    row->sync.failureCount = 0;
    row->sync.lastError.reset();
    row->sync.inflightSince.reset();
    TaskWriter::save(db, *row);
}

} // namespace vorlenk
