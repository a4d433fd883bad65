// One sync cycle from the identity check to the outcome.

#include "Platform/Log/LogCategories.h"
#include "VorlenkCore/API/Errors/CaughtError.h"
#include "VorlenkCore/Database/Perf.h"
#include "VorlenkCore/Mutations/Series/SeriesMaterialisation.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"
#include "VorlenkCore/Sync/SyncCycle.h"
#include "VorlenkCore/Sync/SyncFailureOf.h"

#include <tuple>

namespace vorlenk {

QCoro::Task<SyncCycle::Outcome> SyncCycle::run(bool full, std::optional<QDateTime> pushHoldUntil,
                                               SyncBudget budget, std::stop_token stop) const {
    const SignpostInterval signpost(QStringLiteral("sync.cycle"));
    const QDateTime at = now();

    std::optional<WorkspaceRecord> workspace;
    try {
        auto task = onWorker([database = database] { return database->workspace(); });
        workspace = co_await std::move(task);
    } catch (...) {
    }
    if (!workspace || workspace->mode != WorkspaceMode::account)
        co_return Outcome::empty({SyncStatus::Idle{}});

    SyncCycle cycle = *this;
    cycle.identity = WorkspaceIdentity::of(*workspace);
    cycle.unreadRows = std::make_shared<std::atomic<qint64>>(0);

    if (const auto reason = budget.stop(at, stop))
        co_return Outcome::empty({SyncStatus::Idle{}}, reason);

    std::optional<AuthSession> signedIn;
    std::exception_ptr sessionError;
    try {
        signedIn = co_await session->refreshIfNeeded(stop);
    } catch (...) {
        sessionError = std::current_exception();
    }
    if (sessionError) {
        if (stop.stop_requested())
            co_return Outcome::empty({SyncStatus::Idle{}}, SyncStop::cancelled);
        if (std::holds_alternative<SyncFailure::Unauthenticated>(syncFailureOf(sessionError).value))
            co_return Outcome::empty({SyncStatus::AccountNeedsSignIn{}});
        co_return Outcome::empty(status(sessionError));
    }
    if (!signedIn)
        co_return Outcome::empty({SyncStatus::AccountNeedsSignIn{}});

    co_await cycle.recoverInflight(at);

    Outcome outcome = Outcome::empty({SyncStatus::Syncing{}});
    std::optional<SyncStatus> pushFailure;
    bool pushFailed = false;
    if (budget.pushes && (!pushHoldUntil || *pushHoldUntil <= at)) {
        auto task = Perf::asyncInterval(QLatin1StringView("sync.push"),
                                        [cycle, budget, stop] { return cycle.push(budget, stop); });
        const PushResult pushed = co_await std::move(task);
        outcome.push = pushed.completed;
        pushFailure = pushed.failure;
        if (const auto* limited = std::get_if<PushEvent::RateLimited>(&pushed.event.value)) {
            outcome.retryAfter = limited->seconds;
            pushFailed = true;
        } else if (const auto* stopped = std::get_if<PushEvent::Stopped>(&pushed.event.value)) {
            outcome.stop = stopped->reason;
            co_return outcome;
        } else if (const auto* outdated = std::get_if<PushEvent::ClientOutdated>(&pushed.event.value)) {
            outcome.status = {SyncStatus::ClientOutdated{outdated->minimumVersion}};
            co_return outcome;
        } else if (std::holds_alternative<PushEvent::NeedsSignIn>(pushed.event.value)) {
            outcome.status = {SyncStatus::AccountNeedsSignIn{}};
            co_return outcome;
        } else {
            pushFailed = pushed.completed.failed > 0;
        }
    }

    if (!budget.pulls) {
        outcome.status = pushFailure ? *pushFailure : SyncStatus{SyncStatus::Synced{now()}};
        co_return outcome;
    }

    const PullResult pulled = co_await cycle.pull(full, pushFailed, budget, stop);
    switch (pulled.kind) {
    case PullResult::Kind::stopped:
        if (pulled.stop == SyncStop::cancelled) {
            outcome.stop = SyncStop::cancelled;
            co_return outcome;
        }
        outcome.stop = pulled.stop;
        break;
    case PullResult::Kind::failed:
        outcome.status = pulled.status;
        co_return outcome;
    case PullResult::Kind::done:
        break;
    }
    outcome.pulled = true;

    co_await cycle.sweepExpiredTrash();
    {
        auto task = onWorker([database = database, materialiseAt = now()] {
            SeriesMaterialisation::materialiseSeries(*database, materialiseAt,
                                                     SyncPolicy().effectiveCalendar());
        });
        co_await std::move(task);
    }
    const qint64 unread = *cycle.unreadRows;
    outcome.status = unread > 0 ? unreadStatus(unread) : SyncStatus{SyncStatus::Synced{now()}};
    co_return outcome;
}

QCoro::Task<qint64> SyncCycle::recoverInflight(QDateTime at) const {
    const SyncPolicy rowPolicy = policy;
    std::exception_ptr error;
    qint64 recovered = 0;
    try {
        auto task = onWorker([database = database, at, rowPolicy] {
            return database->writer().write([&](Connection& db) {
                qint64 sum = 0;
                for (const EntityTable& table : EntityTable::all())
                    sum += table.recoverStuck(db, at, rowPolicy.inflightTimeout);
                return sum;
            });
        });
        recovered = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        qCCritical(lcSync).noquote()
            << QStringLiteral("Inflight recovery failed: %1").arg(caughtErrorText(error));
    if (recovered > 0)
        qCInfo(lcSync).noquote() << QStringLiteral("Recovered %1 interrupted push(es)").arg(recovered);
    co_return recovered;
}

QCoro::Task<qint64> SyncCycle::sweepExpiredTrash() const {
    const QDateTime at = now();
    std::exception_ptr error;
    qint64 swept = 0;
    try {
        auto task = onWorker([database = database, at] {
            const SignpostInterval signpost(QStringLiteral("trash.sweep"));
            return database->writer().write(
                [&](Connection& db) { return WorkspaceSnapshot::purgeExpiredTrash(at, db); });
        });
        swept = co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        qCCritical(lcSync).noquote() << QStringLiteral("Trash sweep failed: %1").arg(caughtErrorText(error));
    else if (swept > 0)
        qCInfo(lcSync).noquote() << QStringLiteral("Swept %1 expired Trash row(s)").arg(swept);
    co_return swept;
}

} // namespace vorlenk
