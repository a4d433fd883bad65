/*
 * Runs the background routines: a flush when the application leaves the screen, a periodic
 * refresh, and a full reconcile when one is due. Each first reads the sync state, syncs only for
 * an account workspace and reports how it ended as a RefreshOutcome, which stays Skipped when
 * nothing was attempted. Refresh and reconcile then run the local steps, which may push once more
 * if they imported something. Entering the background and every completed refresh also book the
 * next runs with the scheduler.
 */
#include "VorlenkSystem/BackgroundCoordinator/BackgroundCoordinator.h"

#include "Platform/Log/IntervalRecorder.h"
#include "Platform/Log/LogCategories.h"

namespace vorlenk {

namespace {

RefreshOutcome skipped() {
    return {RefreshOutcome::Skipped{}};
}

bool isCancelled(const RefreshOutcome& outcome) {
    return std::holds_alternative<RefreshOutcome::Cancelled>(outcome.value);
}

// A routine that ran, was skipped or was cancelled is nothing a person can act on: only a failure is
// written where a terminal shows it.
void logRoutine(const char* label, const RefreshOutcome& outcome) {
    if (std::holds_alternative<RefreshOutcome::Failed>(outcome.value))
        qCInfo(lcSync, "%s routine: %s", label, qUtf8Printable(BackgroundCoordinator::describe(outcome)));
    else
        qCDebug(lcSync, "%s routine: %s", label, qUtf8Printable(BackgroundCoordinator::describe(outcome)));
}

} // namespace

// The scheduler may be null, and then nothing is booked. The sync object and the now function are
// used unchecked, so both must be present; each step may be left empty.
BackgroundCoordinator::BackgroundCoordinator(std::shared_ptr<BackgroundRefreshing> sync, Steps steps,
                                             std::shared_ptr<BackgroundTaskScheduling> scheduler,
                                             std::function<QDateTime()> now, double reconcileInterval)
    : sync_(std::move(sync)), steps_(std::move(steps)), scheduler_(std::move(scheduler)),
      now_(std::move(now)), reconcileInterval_(reconcileInterval) {}

// The visitor needs an overload for every alternative of the outcome: adding one without a
// matching overload does not compile.
QString BackgroundCoordinator::describe(const RefreshOutcome& outcome) {
    struct Visitor {
        QString operator()(const RefreshOutcome::Completed&) const { return QStringLiteral("completed"); }
        QString operator()(const RefreshOutcome::Skipped&) const { return QStringLiteral("skipped"); }
        QString operator()(const RefreshOutcome::StoppedOnBudget&) const {
            return QStringLiteral("stoppedOnBudget");
        }
        QString operator()(const RefreshOutcome::Cancelled&) const { return QStringLiteral("cancelled"); }
        QString operator()(const RefreshOutcome::Failed& failed) const {
            // The message is added only when the status holds an error, as in "failed(timed out)";
            // other statuses give plain "failed".
            if (const auto* error = std::get_if<SyncStatus::Error>(&failed.status.value))
                return QStringLiteral("failed(%1)").arg(error->message);
            return QStringLiteral("failed");
        }
    };
    return std::visit(Visitor{}, outcome.value);
}

QCoro::Task<> BackgroundCoordinator::didBecomeActive() {
    co_await sync_->setForegroundState(true);
}

QCoro::Task<> BackgroundCoordinator::willResignActive() {
    co_await sync_->setForegroundState(false);
}

// The next runs are booked before the flush, so they are already submitted if the flush is cut
// short.
QCoro::Task<RefreshOutcome> BackgroundCoordinator::didEnterBackground(std::stop_token stop) {
    co_await sync_->setForegroundState(false);
    co_await scheduleNextRequests();
    const RefreshOutcome outcome = co_await flush(stop);
    co_return outcome;
}

// Fills exactly one side of the result: ready on success, or unavailable with a Failed outcome
// when reading throws. Callers must test ready before dereferencing it.
QCoro::Task<> BackgroundCoordinator::readState(StateRead& read) {
    try {
        read.ready = co_await sync_->backgroundSyncState();
    } catch (const std::exception& error) {
        qCCritical(lcSync, "Background sync state unavailable: %s", error.what());
        read.unavailable = {
            RefreshOutcome::Failed{SyncStatus{SyncStatus::Error{QString::fromUtf8(error.what())}}}};
    }
}

QCoro::Task<RefreshOutcome> BackgroundCoordinator::flush(std::stop_token stop) {
    const SignpostInterval interval(QStringLiteral("background.flush"));
    StateRead state;
    co_await readState(state);
    RefreshOutcome result = skipped();
    // A read-only account is left out here, whereas refresh and reconcile still sync it with
    // pushes turned off.
    if (!state.ready)
        result = state.unavailable;
    else if (state.ready->isAccount() && !state.ready->isReadOnly)
        result = co_await sync_->refresh(SyncTrigger::normal,
                                         SyncBudget::flush(now_(), SyncBudget::backgroundWindow), stop);
    logRoutine("Flush", result);
    co_return result;
}

QCoro::Task<RefreshOutcome> BackgroundCoordinator::refresh(std::stop_token stop) {
    const SignpostInterval interval(QStringLiteral("background.refresh"));
    StateRead state;
    co_await readState(state);
    RefreshOutcome result = skipped();
    bool synced = false;
    if (!state.ready) {
        result = state.unavailable;
    } else if (state.ready->isAccount()) {
        SyncBudget budget = SyncBudget::refresh(now_(), SyncBudget::backgroundWindow);
        budget.pushes = !state.ready->isReadOnly;
        result = co_await sync_->refresh(SyncTrigger::normal, budget, stop);
        // Records that a sync was attempted, not that it succeeded.
        synced = true;
    }
    // The local steps also run when sync was skipped or failed, so a workspace without an account
    // still gets its imports. When the state could not be read, synced is false and the short
    // circuit keeps the empty ready from being dereferenced.
    if (!isCancelled(result) && !stop.stop_requested())
        co_await runSteps(synced && !state.ready->isReadOnly, stop);
    // Booked even after a cancelled run, so the chain of refreshes goes on.
    co_await scheduleNextRequests();
    logRoutine("Refresh", result);
    co_return result;
}

QCoro::Task<RefreshOutcome> BackgroundCoordinator::reconcile(std::stop_token stop) {
    const SignpostInterval interval(QStringLiteral("background.reconcile"));
    StateRead state;
    co_await readState(state);
    RefreshOutcome result = skipped();
    bool synced = false;
    if (!state.ready) {
        result = state.unavailable;
    } else if (state.ready->isAccount() && state.ready->isReconcileDue(now_(), reconcileInterval_)) {
        SyncBudget budget = SyncBudget::reconcile();
        budget.pushes = !state.ready->isReadOnly;
        result = co_await sync_->refresh(SyncTrigger::full, budget, stop);
        synced = true;
    }
    // Unlike refresh, a skipped reconcile runs no steps: with no account or nothing due, it ends
    // here. An unreadable state counts as Failed, not Skipped, so the steps still run, without the
    // push.
    const bool leftOut = isCancelled(result) || std::holds_alternative<RefreshOutcome::Skipped>(result.value);
    if (!leftOut && !stop.stop_requested())
        co_await runSteps(synced && !state.ready->isReadOnly, stop);
    logRoutine("Reconcile", result);
    co_return result;
}

// The order matters: the store is reloaded first, and notifications and the widget snapshot come
// after both imports so that they follow any new items. A stop request is checked only before the
// final push, not between steps.
QCoro::Task<> BackgroundCoordinator::runSteps(bool pushAfterImport, std::stop_token stop) {
    if (steps_.reloadStore)
        co_await steps_.reloadStore();
    const int captures = steps_.importCaptureQueue ? co_await steps_.importCaptureQueue() : 0;
    // The five seconds start once the captures are in: if they finish at 12:00:03, the reminders'
    // deadline is 12:00:08.
    const int reminders = steps_.importReminders ? co_await steps_.importReminders(now_().addSecs(5)) : 0;
    if (steps_.reconcileNotifications)
        co_await steps_.reconcileNotifications();
    if (steps_.writeWidgetSnapshot)
        co_await steps_.writeWidgetSnapshot();
    // One imported item is enough: 0 captures and 2 reminders push, 0 and 0 do not. The outcome of
    // this push is only logged and leaves the routine's own result unchanged.
    if (captures + reminders >= 1 && pushAfterImport && !stop.stop_requested()) {
        const RefreshOutcome pushed = co_await sync_->refresh(
            SyncTrigger::normal, SyncBudget::flush(now_(), SyncBudget::backgroundWindow), stop);
        logRoutine("Push after import", pushed);
    }
}

QCoro::Task<> BackgroundCoordinator::scheduleNextRequests() {
    if (!scheduler_)
        co_return;
    try {
        // Fifteen minutes from now, so 10:00 asks for 10:15. This comes before the state is read,
        // so a refresh is requested even without an account; a refusal is logged and does not
        // prevent the reconcile request.
        scheduler_->submitRefresh(now_().addSecs(900));
    } catch (const std::exception& error) {
        qCInfo(lcSync, "Background refresh request refused: %s", error.what());
    }
    StateRead state;
    co_await readState(state);
    if (!state.ready || !state.ready->isAccount())
        co_return;
    std::optional<QDateTime> earliest;
    if (state.ready->lastFullFetch) {
        // The interval is in seconds and is converted to milliseconds. With an interval of 3600
        // and a last full fetch at 08:00, the candidate is 09:00: at 08:30 it is passed on, while
        // at 09:30 it has gone by and earliest stays empty, as it does when no full fetch was ever
        // made.
        const QDateTime candidate = state.ready->lastFullFetch->addMSecs(qint64(reconcileInterval_ * 1000));
        if (candidate > now_())
            earliest = candidate;
    }
    try {
        scheduler_->submitReconcile(earliest);
    } catch (const std::exception& error) {
        qCInfo(lcSync, "Background reconcile request refused: %s", error.what());
    }
}

} // namespace vorlenk
