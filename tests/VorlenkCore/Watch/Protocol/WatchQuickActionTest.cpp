#include "VorlenkCore/Watch/Protocol/WatchQuickAction.h"

#include "VorlenkCore/Watch/Protocol/WatchComplicationContent.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;

namespace {

const DayDate quickActionToday{2025, 12, 31};
const QDateTime quickActionNow(QDate(2025, 12, 31), QTime(10, 0), QTimeZone("Europe/Berlin"));

WidgetTask row(std::optional<DayDate> due = std::nullopt, std::optional<DayDate> start = std::nullopt,
               bool flagged = false) {
    WidgetTask t;
    t.id = "t";
    t.dueDate = due;
    t.startDate = start;
    t.isFlagged = flagged;
    return t;
}

} // namespace

TEST(WatchQuickActionTest, OfferedActionsAndTheirCommands) {
    using A = WatchQuickAction;
    EXPECT_EQ(offeredQuickActions(row(), GtdList::today, quickActionToday),
              (std::vector<A>{A::tomorrow, A::someday, A::flag}));
    EXPECT_EQ(offeredQuickActions(row(std::nullopt, quickActionToday.addingDays(1), true), GtdList::inbox,
                                  quickActionToday),
              (std::vector<A>{A::today, A::someday, A::unflag}));
    const WatchCommand tomorrow = quickActionCommand(A::tomorrow, "t", quickActionToday, quickActionNow);
    EXPECT_EQ(tomorrow.action,
              WatchCommand::Action(WatchCommand::SetWhen{"t", WatchWhen::onDay(DayDate{2026, 1, 1})}));
    EXPECT_EQ(tomorrow.issuedAt, quickActionNow);
    EXPECT_NE(quickActionCommand(A::flag, "t", quickActionToday, quickActionNow).id,
              quickActionCommand(A::flag, "t", quickActionToday, quickActionNow).id);
    EXPECT_EQ(quickActionCommand(A::unflag, "t", quickActionToday, quickActionNow).action,
              WatchCommand::Action(WatchCommand::SetFlagged{"t", false}));
}

TEST(WatchQuickActionTest, PendingSchedulingHidesRows) {
    const auto hides = [](std::optional<WatchWhen> when, GtdList list, WidgetTask task = row()) {
        PendingCommands pending;
        if (when)
            pending.record({QUuid::createUuid(), quickActionNow, WatchCommand::SetWhen{"t", *when}});
        pending.record({QUuid::createUuid(), quickActionNow, WatchCommand::SetFlagged{"t", true}});
        return pendingHidesRow(pending, task, list, quickActionToday);
    };
    const WatchWhen todayWhen{WatchWhen::Kind::today, std::nullopt},
        someday{WatchWhen::Kind::someday, std::nullopt};
    const auto on = [](DayDate d) { return WatchWhen::onDay(d); };
    struct Case {
        const char* name;
        std::optional<WatchWhen> when;
        GtdList list;
        WidgetTask task;
        bool hidden;
    };
    const std::vector<Case> cases = {
        {"nothing pending", std::nullopt, GtdList::today, row(), false},
        {"inbox today", todayWhen, GtdList::inbox, row(), true},
        {"inbox day", on(quickActionToday), GtdList::inbox, row(), false},
        {"today someday", someday, GtdList::today, row(), true},
        {"today someday, due tomorrow", someday, GtdList::today, row(quickActionToday.addingDays(1)), false},
        {"today someday, starts today", someday, GtdList::today, row(std::nullopt, quickActionToday), false},
        {"today tomorrow", on(quickActionToday.addingDays(1)), GtdList::today, row(), true},
        {"today tomorrow, due tomorrow", on(quickActionToday.addingDays(1)), GtdList::today,
         row(quickActionToday.addingDays(1)), false},
        {"today today", on(quickActionToday), GtdList::today, row(), false},
        {"upcoming someday", someday, GtdList::upcoming, row(), false},
        {"upcoming today", todayWhen, GtdList::upcoming, row(), true},
        {"upcoming yesterday", on(quickActionToday.addingDays(-1)), GtdList::upcoming, row(), true},
        {"upcoming next week", on(quickActionToday.addingDays(7)), GtdList::upcoming, row(), false},
        {"anytime", todayWhen, GtdList::anytime, row(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hides(c.when, c.list, c.task), c.hidden) << c.name;
}

TEST(WatchComplicationTest, ContentStaleMarkAndTimeline) {
    WidgetSnapshot snapshot;
    snapshot.environment = "prod";
    snapshot.generatedAt = quickActionNow.addSecs(-3600);
    snapshot.todayCount = 3;
    snapshot.todayCompletedCount = 1;
    snapshot.inboxCount = 4;
    WatchComplicationContent content = WatchComplicationContent::of(snapshot, quickActionNow);
    EXPECT_FALSE(content.isStale);
    EXPECT_FALSE(content.nextTask.has_value());
    EXPECT_FALSE(content.environmentLabel.has_value());
    EXPECT_EQ(content.todayProgress(), 0.25);
    EXPECT_EQ(WatchComplicationContent{}.todayProgress(), 0.0);
    snapshot.generatedAt = quickActionNow.addSecs(-3601);
    snapshot.environment = "qa";
    snapshot.todayTasks = {row()};
    content = WatchComplicationContent::of(snapshot, quickActionNow);
    EXPECT_TRUE(content.isStale);
    EXPECT_EQ(content.environmentLabel, QStringLiteral("qa"));
    EXPECT_EQ(content.nextTask, row());
    snapshot.generatedAt = quickActionNow.addSecs(60);
    EXPECT_FALSE(WatchComplicationContent::of(snapshot, quickActionNow).isStale);

    const Calendar berlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));
    const QDateTime midnight(QDate(2026, 1, 1), QTime(0, 0), QTimeZone("Europe/Berlin"));
    EXPECT_EQ(WatchComplicationContent::entryDates(std::nullopt, quickActionNow, berlin),
              (std::vector<QDateTime>{quickActionNow, midnight}));
    snapshot.generatedAt = quickActionNow.addSecs(-7200);
    EXPECT_EQ(WatchComplicationContent::entryDates(snapshot, quickActionNow, berlin),
              (std::vector<QDateTime>{quickActionNow, midnight}));
    snapshot.generatedAt = quickActionNow;
    EXPECT_EQ(WatchComplicationContent::entryDates(snapshot, quickActionNow, berlin),
              (std::vector<QDateTime>{quickActionNow, quickActionNow.addSecs(3601), midnight}));
    const QDateTime late = midnight.addSecs(-600);
    snapshot.generatedAt = late;
    EXPECT_EQ(WatchComplicationContent::entryDates(snapshot, late, berlin),
              (std::vector<QDateTime>{late, midnight, late.addSecs(3601)}));
}
