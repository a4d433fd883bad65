/*
 * Pins two decisions of SyncPlanner as tables: the order in which pending pushes go out, and
 * whether a pull is full, a delta or skipped. The inputs, including the current time, are passed
 * in, so no database or real clock is involved. The helpers build pushes from a few values and
 * reduce the result to ids, which keeps the expected orders short.
 */
#include "VorlenkCore/Sync/SyncPlanner.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

// Rank and parent stay unset when left out, which is a case of its own: an unranked task sorts
// behind ranked ones.
PendingPush push(EntityKind kind, const char* id, std::optional<const char*> rank = std::nullopt,
                 std::optional<const char*> parent = std::nullopt, bool isDelete = false) {
    PendingPush p;
    p.kind = kind;
    p.id = QString::fromUtf8(id);
    if (rank)
        p.rank = LexoRank::fromRaw(QString::fromUtf8(*rank));
    if (parent)
        p.parentId = QString::fromUtf8(*parent);
    p.isDelete = isDelete;
    return p;
}

QStringList ids(const std::vector<PendingPush>& pushes) {
    QStringList result;
    for (const PendingPush& p : pushes)
        result.append(p.id);
    return result;
}

const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());

} // namespace

TEST(SyncPlannerTest, PushOrderIsKindThenParentsThenRankWithDeletesLast) {
    const auto t = EntityKind::tasks;
    // In the first case area A precedes the tasks, then come D (r1), B (r2) and the unranked C.
    // Equal ranks fall back to the id, so x precedes y. A parent in the list goes before its child
    // whatever their ranks, while orphan, whose parent is absent, sorts by its own rank. Two tasks
    // naming each other still come out, by rank. Deletes are last within their kind only: project
    // pd precedes both tasks.
    const struct {
        std::vector<PendingPush> pushes;
        QStringList order;
    } cases[]{
        {{push(t, "B", "0|r2"), push(EntityKind::areas, "A"), push(t, "C"), push(t, "D", "0|r1")},
         {"A", "D", "B", "C"}},
        {{push(t, "y", "0|m"), push(t, "x", "0|m"), push(t, "z")}, {"x", "y", "z"}},
        {{push(t, "long", "0|ab"), push(t, "short", "0|a")}, {"short", "long"}},
        {{push(t, "child", "0|a", "parent"), push(t, "parent", "0|z"), push(t, "orphan", "0|b", "elsewhere")},
         {"orphan", "parent", "child"}},
        {{push(t, "child", "0|a", "parent"), push(t, "parent", "0|z")}, {"parent", "child"}},
        {{push(t, "p", "0|b", "q"), push(t, "q", "0|a", "p")}, {"q", "p"}},
        {{push(t, "gone", "0|a", std::nullopt, true), push(t, "kept", "0|z"),
          push(EntityKind::projects, "pd", std::nullopt, std::nullopt, true)},
         {"pd", "kept", "gone"}},
        {{push(EntityKind::reminders, "r1", std::nullopt, "task"), push(t, "task")}, {"task", "r1"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(SyncPlanner::order(c.pushes)), c.order);
}

TEST(SyncPlannerTest, ThePullPlanChecksForceReconcileHistoryThenTheToken) {
    // 21,600 seconds is exactly the age at which a full pull falls due. One second younger gives a
    // skip, so the limit is inclusive.
    const QDateTime sixHoursAgo = now.addSecs(-21'600);
    const auto cursor = [&](std::optional<QDateTime> lastSync, std::optional<QString> token,
                            std::optional<QDateTime> lastFull) {
        return SyncCursorRecord::make(lastSync, token, lastFull, std::nullopt, std::nullopt);
    };
    // Only the unbounded budget lets a missing or old full pull force a new one: the same cursor
    // without a last full pull gives Full here and Skip under the refresh budget.
    const SyncBudget reconciling = SyncBudget::unbounded();
    const SyncBudget refresh = SyncBudget::refresh(now, 20);
    using Plan = SyncPlanner::PullPlan;
    // A skip needs equal tokens on both sides; a different or missing token gives a delta starting
    // at the last sync. Without a last sync there is no starting point, so the plan is Full even
    // when the tokens match. Force wins over everything else.
    const struct {
        SyncCursorRecord cursor;
        std::optional<QString> token;
        bool force;
        SyncBudget budget;
        Plan plan;
    } cases[]{
        {cursor(now, QStringLiteral("t"), now), QStringLiteral("t"), true, refresh, {Plan::Full{}}},
        {cursor(now, QStringLiteral("t"), sixHoursAgo),
         QStringLiteral("t"),
         false,
         reconciling,
         {Plan::Full{}}},
        {cursor(now, QStringLiteral("t"), sixHoursAgo.addSecs(1)),
         QStringLiteral("t"),
         false,
         reconciling,
         {Plan::Skip{}}},
        {cursor(now, QStringLiteral("t"), std::nullopt),
         QStringLiteral("t"),
         false,
         reconciling,
         {Plan::Full{}}},
        {cursor(now, QStringLiteral("t"), std::nullopt), QStringLiteral("t"), false, refresh, {Plan::Skip{}}},
        {cursor(std::nullopt, QStringLiteral("t"), now), QStringLiteral("t"), false, refresh, {Plan::Full{}}},
        {cursor(sixHoursAgo, std::nullopt, now),
         QStringLiteral("t"),
         false,
         refresh,
         {Plan::Delta{sixHoursAgo}}},
        {cursor(sixHoursAgo, QStringLiteral("old"), now),
         QStringLiteral("new"),
         false,
         refresh,
         {Plan::Delta{sixHoursAgo}}},
        {cursor(sixHoursAgo, QStringLiteral("t"), now),
         std::nullopt,
         false,
         refresh,
         {Plan::Delta{sixHoursAgo}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SyncPlanner::pullPlan(c.cursor, c.token, now, c.force, c.budget, SyncPolicy{}), c.plan);
}
