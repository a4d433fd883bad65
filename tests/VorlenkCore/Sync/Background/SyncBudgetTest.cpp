/*
 * Checks when a sync run has to stop and how a background refresh is judged: the page limit,
 * deadline and cancellation of a SyncBudget, then whether a reconcile is due and which outcomes
 * count as success. Times are counted from one fixed instant, so nothing depends on the wall
 * clock.
 */
#include "VorlenkCore/Sync/Background/SyncBudget.h"

#include "VorlenkCore/Sync/Background/BackgroundSyncState.h"
#include "VorlenkCore/Sync/Background/RefreshOutcome.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {
const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());
}

TEST(SyncBudgetTest, NamedBudgetsAndTheirStops) {
    // Page counts below one are raised to one.
    EXPECT_EQ(SyncBudget::make(0, std::nullopt, true, true, true).maxPages, 1);
    EXPECT_EQ(SyncBudget::make(-4, std::nullopt, true, true, true).maxPages, 1);
    EXPECT_EQ(SyncBudget::unbounded(), SyncBudget::reconcile());

    const SyncBudget flush = SyncBudget::flush(now, SyncBudget::backgroundWindow);
    EXPECT_EQ(flush.deadline, now.addSecs(20));
    EXPECT_TRUE(flush.pushes);
    EXPECT_FALSE(flush.pulls);
    EXPECT_TRUE(flush.runsDueReconcile);
    const SyncBudget refresh = SyncBudget::refresh(now, SyncBudget::backgroundWindow);
    EXPECT_EQ(refresh.maxPages, 5);
    EXPECT_FALSE(refresh.runsDueReconcile);

    // The deadline itself already stops the run: 19 seconds in it goes on, at 20 it ends.
    EXPECT_EQ(refresh.stop(now.addSecs(19)), std::nullopt);
    EXPECT_EQ(refresh.stop(now.addSecs(20)), SyncStop::deadline);
    EXPECT_EQ(SyncBudget::unbounded().stop(now.addYears(100)), std::nullopt);
    std::stop_source cancelled;
    cancelled.request_stop();
    EXPECT_EQ(SyncBudget::unbounded().stop(now, cancelled.get_token()), SyncStop::cancelled);
    // Past its deadline and cancelled at once, the budget reports the cancellation.
    EXPECT_EQ(refresh.stop(now.addSecs(60), cancelled.get_token()), SyncStop::cancelled);
}

TEST(SyncBudgetTest, ReconcileDueAndRefreshOutcomes) {
    EXPECT_TRUE(BackgroundSyncState::localOnly().isReconcileDue(now, 1e9));
    const BackgroundSyncState fetched{WorkspaceMode::account, false, now.addSecs(-600)};
    EXPECT_TRUE(fetched.isAccount());
    // Reaching the interval is enough: a time 600 seconds back is due for 600 and not for 601.
    EXPECT_TRUE(fetched.isReconcileDue(now, 600));
    EXPECT_FALSE(fetched.isReconcileDue(now, 601));

    EXPECT_TRUE((RefreshOutcome{RefreshOutcome::Skipped{}}).isSuccess());
    EXPECT_TRUE((RefreshOutcome{RefreshOutcome::StoppedOnBudget{}}).isSuccess());
    EXPECT_FALSE((RefreshOutcome{RefreshOutcome::Cancelled{}}).isSuccess());
    const RefreshOutcome offline{RefreshOutcome::Failed{SyncStatus{SyncStatus::Offline{}}}};
    EXPECT_FALSE(offline.isSuccess());
    EXPECT_EQ(offline, (RefreshOutcome{RefreshOutcome::Failed{SyncStatus{SyncStatus::Offline{}}}}));
    // Equality looks at the status inside Failed, not just at the kind of outcome.
    EXPECT_NE(offline, (RefreshOutcome{RefreshOutcome::Failed{SyncStatus{SyncStatus::Idle{}}}}));
}
