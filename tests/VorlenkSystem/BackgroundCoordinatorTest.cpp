/*
 * Runs the background routines against recording fakes: a sync engine that answers from a settable
 * state and outcome, a scheduler that keeps the dates it is asked for, and step callbacks that
 * append to one list. A test sets the fakes, builds a coordinator, drives a routine to its end
 * with runTask and compares what was recorded. The fakes are shared with the coordinator, so a
 * test can change the state between two runs of the same object. The clock is fixed, which lets
 * dates and budgets be compared for equality.
 */
#include "VorlenkSystem/BackgroundCoordinator/BackgroundCoordinator.h"

#include "support/LogCapture.h"
#include "support/RunTask.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vorlenk::test {
namespace {

const QDateTime now = QDateTime(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC);

// The engine's background face as the coordinator sees it: a state to read, and the cycles asked for.
struct RecordingSync : BackgroundRefreshing {
    // An empty value stands for a state that cannot be read: backgroundSyncState then throws.
    std::optional<BackgroundSyncState> state = BackgroundSyncState::localOnly();
    RefreshOutcome answer{RefreshOutcome::Completed{}};
    std::vector<std::pair<SyncTrigger, SyncBudget>> cycles;
    std::vector<bool> foreground;

    QCoro::Task<BackgroundSyncState> backgroundSyncState() override {
        // The function is a coroutine, so this throw reaches the coordinator where it awaits the
        // task, not where it makes the call.
        if (!state)
            throw std::runtime_error("disk I/O error");
        // A named copy: GCC 12 hands back an instant read straight out of the optional as invalid.
        const BackgroundSyncState current = *state;
        co_return current;
    }
    QCoro::Task<RefreshOutcome> refresh(SyncTrigger trigger, SyncBudget budget, std::stop_token) override {
        // Recorded before the answer is given, so a cycle that ends as Cancelled is counted too.
        cycles.emplace_back(trigger, budget);
        co_return answer;
    }
    QCoro::Task<> setForegroundState(bool value) override {
        foreground.push_back(value);
        co_return;
    }
};

struct RecordingScheduler : BackgroundTaskScheduling {
    std::vector<QDateTime> refreshes;
    // An empty optional in the list is a request without an earliest date; an empty list means
    // that no request was made.
    std::vector<std::optional<QDateTime>> reconciles;
    // Makes submitRefresh throw before it records, so a refused request leaves no entry in
    // refreshes.
    bool refuseRefresh = false;
    void submitRefresh(const QDateTime& earliest) override {
        if (refuseRefresh)
            throw std::runtime_error("too many requests");
        refreshes.push_back(earliest);
    }
    void submitReconcile(const std::optional<QDateTime>& earliest) override {
        reconciles.push_back(earliest);
    }
};

class BackgroundCoordinatorTest : public ::testing::Test {
public:
    std::shared_ptr<RecordingSync> sync = std::make_shared<RecordingSync>();
    std::shared_ptr<RecordingScheduler> scheduler = std::make_shared<RecordingScheduler>();
    QStringList steps;
    // Read when the step runs, not when the coordinator is built, so a test may set it after
    // calling coordinator().
    int capturesImported = 0;

    // The steps capture this fixture, so the coordinator must not outlive it.
    BackgroundCoordinator coordinator() {
        BackgroundCoordinator::Steps made;
        made.reloadStore = [this]() -> QCoro::Task<> {
            steps << QStringLiteral("reload");
            co_return;
        };
        made.importCaptureQueue = [this]() -> QCoro::Task<int> {
            steps << QStringLiteral("captures");
            co_return capturesImported;
        };
        made.importReminders = [this](QDateTime deadline) -> QCoro::Task<int> {
            // The deadline is kept as its distance from now: "reminders 5" means the step was
            // given until five seconds after 10:00.
            steps << QStringLiteral("reminders %1").arg(now.secsTo(deadline));
            co_return 0;
        };
        made.reconcileNotifications = [this]() -> QCoro::Task<> {
            steps << QStringLiteral("notifications");
            co_return;
        };
        made.writeWidgetSnapshot = [this]() -> QCoro::Task<> {
            steps << QStringLiteral("widgets");
            co_return;
        };
        // The last argument is the age in seconds at which a full pull is due again: 21600 is six
        // hours.
        return BackgroundCoordinator(
            sync, std::move(made), scheduler, [] { return now; }, 21600);
    }

    // Without a lastFullFetch no full pull has been made yet, and a reconcile counts as due.
    static BackgroundSyncState account(std::optional<QDateTime> lastFullFetch, bool isReadOnly = false) {
        return {WorkspaceMode::account, isReadOnly, lastFullFetch};
    }
    // Compared as a whole list, so the order is checked as well: the store is reloaded before the
    // imports, and notifications and widgets come after them.
    const QStringList allSteps{QStringLiteral("reload"), QStringLiteral("captures"),
                               QStringLiteral("reminders 5"), QStringLiteral("notifications"),
                               QStringLiteral("widgets")};
};

TEST_F(BackgroundCoordinatorTest, ALocalWorkspaceSyncsNothingButStillTidiesUp) {
    const LogCapture log;
    BackgroundCoordinator background = coordinator();
    capturesImported = 2;
    EXPECT_EQ(runTask(background.flush()).value.index(),
              RefreshOutcome{RefreshOutcome::Skipped{}}.value.index());
    EXPECT_TRUE(steps.isEmpty());
    // Skipped speaks of the sync alone: the five steps run all the same, whereas the flush before
    // ran none.
    EXPECT_EQ(runTask(background.refresh()), RefreshOutcome{RefreshOutcome::Skipped{}});
    EXPECT_EQ(steps, allSteps);
    // Two captures were imported, yet nothing is pushed, as a local workspace has nowhere to send
    // them.
    EXPECT_TRUE(sync->cycles.empty());
    // The next refresh is asked for 900 seconds on, at 10:15; no full pull is asked for without an
    // account.
    EXPECT_EQ(scheduler->refreshes, std::vector<QDateTime>{now.addSecs(900)});
    EXPECT_TRUE(scheduler->reconciles.empty());
    steps.clear();
    EXPECT_EQ(runTask(background.reconcile()), RefreshOutcome{RefreshOutcome::Skipped{}});
    EXPECT_TRUE(steps.isEmpty());
    // A skipped routine is told in the debug lines only, not where a terminal shows it.
    EXPECT_FALSE(log.containing(QStringLiteral("Flush routine: skipped")).isEmpty());
    EXPECT_TRUE(log.aboveDebug().filter(QStringLiteral("routine:")).isEmpty())
        << log.aboveDebug().join(u'\n').toStdString();
}

TEST_F(BackgroundCoordinatorTest, ARefreshThatImportedSomethingPushesOnceMore) {
    // Last pulled in full at 09:00. Six hours on is 15:00, which is the five hours after now
    // expected of the reconcile request below.
    sync->state = account(now.addSecs(-3600));
    capturesImported = 1;
    BackgroundCoordinator background = coordinator();
    EXPECT_EQ(runTask(background.refresh()), RefreshOutcome{RefreshOutcome::Completed{}});
    EXPECT_EQ(steps, allSteps);
    // The first cycle is the refresh itself; the second is a flush that sends what the steps
    // imported after it.
    ASSERT_EQ(sync->cycles.size(), 2u);
    EXPECT_EQ(sync->cycles[0].first, SyncTrigger::normal);
    EXPECT_EQ(sync->cycles[0].second, SyncBudget::refresh(now, SyncBudget::backgroundWindow));
    EXPECT_EQ(sync->cycles[1].second, SyncBudget::flush(now, SyncBudget::backgroundWindow));
    // The next reconcile may begin once the last full pull is six hours old.
    EXPECT_EQ(scheduler->reconciles, std::vector<std::optional<QDateTime>>{now.addSecs(5 * 3600)});

    capturesImported = 0;
    sync->cycles.clear();
    runTask(background.refresh());
    // With nothing imported the flush falls away and only the refresh cycle is left.
    EXPECT_EQ(sync->cycles.size(), 1u);
}

// A workspace that can only be read still pulls what it can show, but never sends: the flush is skipped,
// the refresh and the reconcile pull with pushes off, and what the steps import is not pushed after.
TEST_F(BackgroundCoordinatorTest, AReadOnlyAccountPullsButNeverPushes) {
    // With no full fetch on record the reconcile below is due, so it is the read-only flag alone
    // that shapes its cycle.
    sync->state = account(std::nullopt, true);
    capturesImported = 1;
    BackgroundCoordinator background = coordinator();
    EXPECT_EQ(runTask(background.flush()), RefreshOutcome{RefreshOutcome::Skipped{}});
    EXPECT_TRUE(sync->cycles.empty());
    EXPECT_EQ(runTask(background.didEnterBackground()), RefreshOutcome{RefreshOutcome::Skipped{}});
    EXPECT_TRUE(sync->cycles.empty());

    // Both budgets are the usual ones with only pushes changed, so the comparison also holds the
    // other limits to those of a writable account.
    SyncBudget refreshBudget = SyncBudget::refresh(now, SyncBudget::backgroundWindow);
    refreshBudget.pushes = false;
    SyncBudget reconcileBudget = SyncBudget::reconcile();
    reconcileBudget.pushes = false;
    const std::vector<std::pair<SyncTrigger, SyncBudget>> expected{{SyncTrigger::normal, refreshBudget},
                                                                   {SyncTrigger::full, reconcileBudget}};
    EXPECT_EQ(runTask(background.refresh()), RefreshOutcome{RefreshOutcome::Completed{}});
    EXPECT_EQ(steps, allSteps);
    EXPECT_EQ(runTask(background.reconcile()), RefreshOutcome{RefreshOutcome::Completed{}});
    EXPECT_EQ(steps, allSteps + allSteps);
    // Comparing the whole list also proves that no flush followed the refresh, although one
    // capture was imported.
    EXPECT_EQ(sync->cycles, expected);

    // The same workspace once it may be written again pushes as usual.
    sync->state = account(std::nullopt);
    // The coordinator is the same object as before: it asks for the state anew on each run and so
    // sees the change.
    sync->cycles.clear();
    EXPECT_EQ(runTask(background.flush()), RefreshOutcome{RefreshOutcome::Completed{}});
    ASSERT_EQ(sync->cycles.size(), 1u);
    EXPECT_TRUE(sync->cycles[0].second.pushes);
}

TEST_F(BackgroundCoordinatorTest, AReconcileRunsOnlyWhenAFullPullIsDue) {
    sync->state = account(now.addSecs(-3600));
    BackgroundCoordinator background = coordinator();
    EXPECT_EQ(runTask(background.reconcile()), RefreshOutcome{RefreshOutcome::Skipped{}});
    EXPECT_TRUE(sync->cycles.empty());
    EXPECT_TRUE(steps.isEmpty());

    // Exactly six hours old is already due; the limit itself counts.
    sync->state = account(now.addSecs(-21600));
    EXPECT_EQ(runTask(background.reconcile()), RefreshOutcome{RefreshOutcome::Completed{}});
    ASSERT_EQ(sync->cycles.size(), 1u);
    EXPECT_EQ(sync->cycles[0].first, SyncTrigger::full);
    EXPECT_EQ(sync->cycles[0].second, SyncBudget::reconcile());
    EXPECT_EQ(steps, allSteps);
    // A reconcile asks for no further runs.
    EXPECT_TRUE(scheduler->refreshes.empty());
}

TEST_F(BackgroundCoordinatorTest, ACancelledSyncLeavesTheStepsOutButStillAsksForTheNextRuns) {
    sync->state = account(std::nullopt);
    sync->answer = {RefreshOutcome::Cancelled{}};
    BackgroundCoordinator background = coordinator();
    EXPECT_EQ(runTask(background.refresh()), RefreshOutcome{RefreshOutcome::Cancelled{}});
    // Cancelled is the outcome that holds the steps back; a refresh that is skipped or has failed
    // still runs them.
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_EQ(scheduler->refreshes.size(), 1u);
    // One request was made, without an earliest date, because there is no full fetch to count six
    // hours from.
    EXPECT_EQ(scheduler->reconciles, std::vector<std::optional<QDateTime>>{std::nullopt});
}

TEST_F(BackgroundCoordinatorTest, AnUnreadableStateFailsTheRunAndARefusedRequestIsOnlyLogged) {
    sync->state = std::nullopt;
    // Two things go wrong in one run, which shows which of them decides the outcome.
    scheduler->refuseRefresh = true;
    BackgroundCoordinator background = coordinator();
    const LogCapture log;
    const RefreshOutcome outcome = runTask(background.refresh());
    ASSERT_TRUE(std::holds_alternative<RefreshOutcome::Failed>(outcome.value));
    // A failure stays where a terminal shows it.
    EXPECT_EQ(log.aboveDebug().filter(QStringLiteral("routine: failed")).size(), 1);
    // The text is that of the state's exception; the scheduler's "too many requests" does not
    // replace it.
    EXPECT_EQ(BackgroundCoordinator::describe(outcome), QStringLiteral("failed(disk I/O error)"));
    // The steps work on local data, so they run even though the sync could not begin.
    EXPECT_EQ(steps, allSteps);
    EXPECT_TRUE(sync->cycles.empty());
}

TEST_F(BackgroundCoordinatorTest, EnteringTheBackgroundGoesBackgroundAsksForRunsAndFlushes) {
    sync->state = account(std::nullopt);
    BackgroundCoordinator background = coordinator();
    // The outcome handed back is that of the flush, the one cycle recorded below.
    EXPECT_EQ(runTask(background.didEnterBackground()), RefreshOutcome{RefreshOutcome::Completed{}});
    EXPECT_EQ(sync->foreground, std::vector<bool>{false});
    ASSERT_EQ(sync->cycles.size(), 1u);
    EXPECT_EQ(sync->cycles[0].second, SyncBudget::flush(now, SyncBudget::backgroundWindow));
    EXPECT_EQ(scheduler->refreshes.size(), 1u);
    runTask(background.didBecomeActive());
    // The list grows in call order: false from entering the background, then true from becoming
    // active.
    EXPECT_EQ(sync->foreground, (std::vector<bool>{false, true}));
}

} // namespace
} // namespace vorlenk::test
