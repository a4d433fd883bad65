/*
 * Checks how waiting notifications are reconciled with a plan, and how reminders whose time has
 * passed are picked out for reporting. The builders share one instant, title and body, so a
 * pending and a planned entry with the same id match until a case changes something. Ids carry an
 * environment prefix, and the tests pass "prod" as the current one.
 */
#include "VorlenkCore/Integration/Notifications/NotificationReconciler.h"

#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const QDateTime base = QDateTime(QDate(2025, 3, 9), QTime(9, 0), QTimeZone::utc());

PlannedNotification planned(const char* id, const QDateTime& at = base, const char* body = "B") {
    return {QString::fromUtf8(id), at, QStringLiteral("T"), QString::fromUtf8(body),
            OpenRequest::list(GtdList::today)};
}

PendingNotification pending(const char* id, const QDateTime& at = base, const char* body = "B") {
    return {QString::fromUtf8(id), at, QStringLiteral("T"), QString::fromUtf8(body)};
}

Reminder reminder(const char* id, const QDateTime& at, bool sent = false) {
    Reminder reminder;
    reminder.id = ID<Reminder>(id);
    reminder.taskId = ID<TaskItem>("t");
    reminder.scheduledAt = at;
    reminder.isSent = sent;
    return reminder;
}

} // namespace

TEST(NotificationReconcilerTest, Diff) {
    struct Case {
        const char* label;
        std::vector<PendingNotification> pending;
        std::vector<PlannedNotification> plan;
        std::vector<QString> remove;
        std::vector<QString> add;
    };
    // Times match while they differ by less than a second either way: 999 ms and -999 ms give an
    // empty diff, 1000 ms removes and adds prod:a. A changed entry therefore appears in both lists
    // under one id. An entry under a foreign prefix is not accepted as a match: qa:a is removed
    // and added again although both sides are equal.
    const std::vector<Case> cases = {
        {"identical", {pending("prod:a")}, {planned("prod:a")}, {}, {}},
        {"nothing waits", {}, {planned("prod:a"), planned("prod:b")}, {}, {"prod:a", "prod:b"}},
        {"empty plan", {pending("prod:a"), pending("qa:b")}, {}, {"prod:a", "qa:b"}, {}},
        {"0.999 s apart", {pending("prod:a", base.addMSecs(999))}, {planned("prod:a")}, {}, {}},
        {"0.999 s the other way", {pending("prod:a", base.addMSecs(-999))}, {planned("prod:a")}, {}, {}},
        {"1.0 s apart",
         {pending("prod:a", base.addMSecs(1000))},
         {planned("prod:a")},
         {"prod:a"},
         {"prod:a"}},
        {"body edited",
         {pending("prod:a", base, "old")},
         {planned("prod:a", base, "new")},
         {"prod:a"},
         {"prod:a"}},
        {"another environment", {pending("qa:a")}, {planned("qa:a")}, {"qa:a"}, {"qa:a"}},
        {"foreign form", {pending("stray")}, {planned("prod:a")}, {"stray"}, {"prod:a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto diff = NotificationReconciler::diff(c.pending, c.plan, QStringLiteral("prod"));
        EXPECT_EQ(diff.remove, c.remove);
        std::vector<QString> added;
        for (const PlannedNotification& entry : diff.add)
            added.push_back(entry.id);
        EXPECT_EQ(added, c.add);
    }
}

TEST(NotificationReconcilerTest, TheRouteIsNotCompared) {
    PlannedNotification entry = planned("prod:a");
    // The builder for pending entries sets no route, so a plan entry that merely opens something
    // else must give an empty diff.
    entry.open = OpenRequest::task(ID<TaskItem>("x"));
    const auto diff = NotificationReconciler::diff({pending("prod:a")}, {entry}, QStringLiteral("prod"));
    EXPECT_EQ(diff, NotificationReconciler::Diff{});
}

TEST(NotificationReconcilerTest, DeliveredWhileAway) {
    const QDateTime now = base;
    struct Case {
        const char* label;
        Reminder reminder;
        QSet<QString> pendingIds;
        bool reported;
    };
    // A reminder counts when its time is strictly before now, it is not marked sent and its
    // notification no longer waits. The waiting id is looked up as environment, the word reminder
    // and the reminder id, so qa:reminder:r does not hold back r in prod.
    const std::vector<Case> cases = {
        {"one second ago, nothing waits", reminder("r", now.addSecs(-1)), {}, true},
        {"exactly now", reminder("r", now), {}, false},
        {"already sent", reminder("r", now.addSecs(-1), true), {}, false},
        {"still waiting", reminder("r", now.addSecs(-1)), {QStringLiteral("prod:reminder:r")}, false},
        {"waiting in another environment",
         reminder("r", now.addSecs(-1)),
         {QStringLiteral("qa:reminder:r")},
         true},
        {"in the future", reminder("r", now.addSecs(60)), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto ids = NotificationReconciler::deliveredWhileAway({c.reminder}, c.pendingIds,
                                                                    QStringLiteral("prod"), now);
        EXPECT_EQ(ids.size(), c.reported ? 1u : 0u);
    }
    // Input order is kept: b, five seconds old, stays ahead of a, nine seconds old, which rules
    // out sorting by time or by id.
    const auto order = NotificationReconciler::deliveredWhileAway(
        {reminder("b", now.addSecs(-5)), reminder("a", now.addSecs(-9))}, {}, QStringLiteral("prod"), now);
    EXPECT_EQ(order, (std::vector<ID<Reminder>>{ID<Reminder>("b"), ID<Reminder>("a")}));
}
