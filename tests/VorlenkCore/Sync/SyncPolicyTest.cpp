/*
 * Pins the timing rules of SyncPolicy: how long to back off, when a row is due again, when a row
 * in flight counts as stuck, and which calendar applies. Times are offsets from one fixed instant,
 * so limits can be tested to the millisecond.
 */
#include "VorlenkCore/Sync/SyncPolicy.h"

#include <functional>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QDateTime policyNow = QDateTime(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());

} // namespace

TEST(SyncPolicyTest, DefaultsAreEqualAndEveryFieldTellsPoliciesApart) {
    EXPECT_EQ(SyncPolicy{}, SyncPolicy{});
    EXPECT_EQ(qHash(SyncPolicy{}), qHash(SyncPolicy{}));
    // A new policy field needs a line here, or nothing shows that it takes part in the comparison.
    const std::vector<std::function<void(SyncPolicy&)>> changes{
        [](SyncPolicy& p) { p.maxFailures = 6; },
        [](SyncPolicy& p) { p.backoffCap = 301; },
        [](SyncPolicy& p) { p.inflightTimeout = 21; },
        [](SyncPolicy& p) { p.reconcileInterval = 60; },
        [](SyncPolicy& p) { p.calendar = Calendar::utc(); },
    };
    for (const auto& change : changes) {
        SyncPolicy changed;
        change(changed);
        EXPECT_NE(changed, SyncPolicy{});
    }
}

TEST(SyncPolicyTest, BackoffDoublesPerFailureUpToTheCap) {
    SyncPolicy policy;
    // Keeps the 40 failures below inside the failure limit. The delay is two to the power of the
    // failures: 8 give 256, and 9 would give 512 but are capped at 300.
    policy.maxFailures = 50;
    const struct {
        int failures;
        double delay;
    } cases[]{{0, 0}, {1, 2}, {2, 4}, {3, 8}, {4, 16}, {8, 256}, {9, 300}, {40, 300}};
    for (const auto& c : cases)
        EXPECT_EQ(policy.backoffDelay(c.failures), c.delay) << c.failures;
}

TEST(SyncPolicyTest, ARowIsDueOnceItsBackoffHasPassedInclusive) {
    // One failure means a wait of 2 seconds, so 1500 ms is too early and 2000 ms is due. A row
    // without an attempt time is due at once.
    const SyncPolicy policy;
    const struct {
        int failures;
        std::optional<qint64> attemptMsAgo;
        bool due;
    } cases[]{
        {1, 1500, false}, {1, 2000, true}, {3, 7999, false},
        {3, 8000, true},  {0, 0, true},    {2, std::nullopt, true},
    };
    for (const auto& c : cases) {
        const auto since =
            c.attemptMsAgo ? std::optional(policyNow.addMSecs(-*c.attemptMsAgo)) : std::nullopt;
        EXPECT_EQ(policy.isDue(c.failures, since, policyNow), c.due) << c.failures;
    }
}

TEST(SyncPolicyTest, AnInflightRowIsStuckOnlyAfterTheTimeout) {
    const SyncPolicy policy;
    // Exactly 20 seconds is not yet stuck; one millisecond more is. A missing start time counts as
    // stuck.
    EXPECT_FALSE(policy.isStuck(policyNow.addSecs(-20), policyNow));
    EXPECT_TRUE(policy.isStuck(policyNow.addMSecs(-20'001), policyNow));
    EXPECT_TRUE(policy.isStuck(std::nullopt, policyNow));
}

TEST(SyncPolicyTest, AFixedCalendarWinsOverTheUsersOne) {
    SyncPolicy policy;
    policy.calendar = Calendar::gregorian(QTimeZone("America/New_York"), 2);
    EXPECT_EQ(policy.effectiveCalendar(), *policy.calendar);
    EXPECT_EQ(SyncPolicy{}.effectiveCalendar().timeZone, QTimeZone::systemTimeZone());
}
