#include "WatchModelFixture.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::watchtest;

namespace {

QDateTime at(int hour) {
    return QDateTime(QDate(2025, 3, 30), QTime(hour, 0), Qt::UTC);
}

TaskItem flags(bool waiting, bool delegated, bool someday, bool inbox, bool inToday, bool anytime) {
    TaskItem t;
    t.isWaitingFor = waiting;
    t.isDelegated = delegated;
    t.isInSomedayMaybe = someday;
    t.isInInbox = inbox;
    t.isInToday = inToday;
    t.isAnytime = anytime;
    return t;
}

WatchBrowse detailFixture() {
    WatchTask parent = task("d1", 1), child = task("c1", 2), logged = task("l1", 3);
    parent.projectId = ID<Project>("p1");
    parent.tagIds = {"tg1", "unknown", "tg2"};
    parent.templateId = ID<TaskItem>("tpl");
    parent.attachmentCount = 2;
    parent.reminderCount = 1;
    parent.nextReminderAt = at(9);
    parent.notesExcerpt = "Short";
    parent.isWaitingFor = true;
    child.parentId = ID<TaskItem>("d1");
    child.isCompleted = true;
    logged.isLogged = logged.isCompleted = true;
    logged.completedAt = at(8);
    logged.loggedProjectName = "Old project";
    logged.projectId = ID<Project>("p1");
    WatchWorkspace w = fixture({parent, child});
    w.logged = {logged};
    w.header.notesOmitted = true;
    Tag a, b;
    a.id = ID<Tag>("tg1");
    a.name = "Calls";
    b.id = ID<Tag>("tg2");
    b.name = "Errands";
    w.header.tags = {a, b};
    RecurrenceRule rule;
    rule.rruleString = "FREQ=DAILY";
    w.header.series = std::vector<WatchSeries>{{ID<TaskItem>("tpl"), rule}};
    return WatchBrowse(w, today, Calendar::utc());
}

} // namespace

TEST(WatchTaskDetailTest, StatusIsTheFirstFlagInWatchOrder) {
    const std::vector<std::pair<TaskItem, std::optional<GtdStatus>>> cases = {
        {flags(true, false, false, false, true, false), GtdStatus::waitingFor},
        {flags(false, true, true, false, false, false), GtdStatus::delegated},
        {flags(false, false, true, true, false, false), GtdStatus::somedayMaybe},
        {flags(false, false, false, true, true, false), GtdStatus::inbox},
        {flags(false, false, false, false, true, false), GtdStatus::today},
        {flags(false, false, false, false, false, true), std::nullopt},
    };
    for (const auto& [t, status] : cases)
        EXPECT_EQ(WatchTaskDetail::statusOf(t), status);
}

TEST(WatchTaskDetailTest, DetailOfOpenLoggedAndUnknownTasks) {
    const WatchBrowse browse = detailFixture();
    const std::optional<WatchTaskDetail> open = browse.detail("d1");
    ASSERT_TRUE(open.has_value());
    EXPECT_EQ(open->context, (WatchRowContext{"Garden", "Home"}));
    EXPECT_EQ(open->tags, (std::vector<WatchTagChip>{{"tg1", "Calls"}, {"tg2", "Errands"}}));
    EXPECT_EQ(open->container, WatchContainer::of(ID<Project>("p1"), std::nullopt));
    EXPECT_TRUE(open->canMove);
    EXPECT_TRUE(open->canSetDates);
    EXPECT_EQ(open->notes, QStringLiteral("Short"));
    EXPECT_TRUE(open->notesOnPhone);
    ASSERT_EQ(open->subtasks.size(), 1u);
    EXPECT_EQ(open->subtasks[0].id, ID<TaskItem>("c1"));
    EXPECT_EQ(open->status, GtdStatus::waitingFor);
    EXPECT_EQ(open->repeatMode, WatchRepeatMode::of(*browse.seriesRule("tpl")));
    EXPECT_EQ(open->attachmentCount, 2);
    EXPECT_EQ(open->reminderCount, 1);
    EXPECT_EQ(open->nextReminderAt, at(9));
    EXPECT_EQ(open->ring.completion, 1.0);
    EXPECT_FALSE(open->completionDial.has_value());
    EXPECT_FALSE(open->fetched.has_value());

    const std::optional<WatchTaskDetail> subtask = browse.detail("c1");
    EXPECT_FALSE(subtask->canMove);
    EXPECT_TRUE(subtask->canSetDates);
    EXPECT_EQ(subtask->completionDial, 1.0);

    const std::optional<WatchTaskDetail> logged = browse.detail("l1");
    ASSERT_TRUE(logged.has_value());
    EXPECT_EQ(logged->context, (WatchRowContext{"Old project", std::nullopt}));
    EXPECT_TRUE(logged->subtasks.empty());
    EXPECT_EQ(logged->container, WatchContainer{});
    EXPECT_FALSE(logged->canMove);
    EXPECT_FALSE(logged->canSetDates);
    EXPECT_FALSE(logged->completionDial.has_value());
    EXPECT_EQ(logged->completedAt, at(8));

    EXPECT_FALSE(browse.detail("nothing").has_value());
}

TEST(WatchTaskDetailTest, ContainerContexts) {
    const WatchBrowse browse = detailFixture();
    const std::vector<std::pair<WatchContainer, WatchRowContext>> cases = {
        {WatchContainer::of(ID<Project>("p1"), std::nullopt), {"Garden", "Home"}},
        {WatchContainer::of(ID<Project>("p2"), std::nullopt), {"Taxes", std::nullopt}},
        {WatchContainer::of(ID<Project>("gone"), ID<Area>("a1")), {}},
        {WatchContainer::of(std::nullopt, ID<Area>("a2")), {std::nullopt, "Travel"}},
        {WatchContainer::of(std::nullopt, ID<Area>("gone")), {}},
        {WatchContainer{}, {}},
    };
    for (const auto& [container, context] : cases)
        EXPECT_EQ(browse.context(container), context) << container.id.toStdString();
}

TEST(WatchTaskDetailTest, MergingFoldsInThePayload) {
    WatchTaskDetail base = *detailFixture().detail("d1");
    base.completedAt = at(7);
    const auto payload = [](auto change) {
        WatchTaskDetailPayload p;
        p.taskId = ID<TaskItem>("d1");
        p.notes = "Full notes";
        change(p);
        return p;
    };
    struct Case {
        const char* name;
        WatchTaskDetailPayload payload;
        std::optional<QString> notes;
        bool notesOnPhone;
        qint64 reminders;
        std::optional<QDateTime> next;
    };
    using P = WatchTaskDetailPayload;
    const std::vector<Case> cases = {
        {"without notes", payload([](P& p) { p.notes.reset(); }), std::nullopt, false, 0, std::nullopt},
        {"blocks decide, untruncated", payload([](P& p) {
             p.notesTruncated = true;
             p.noteBlocks = std::vector<NoteBlock>{};
         }),
         "Full notes", false, 0, std::nullopt},
        {"cut excerpt", payload([](P& p) { p.notesTruncated = true; }), "Full notes", true, 0, std::nullopt},
        {"all sent", payload([](P& p) {
             p.reminders = {{at(9), true}};
         }),
         "Full notes", false, 0, std::nullopt},
        {"earliest unsent", payload([](P& p) {
             p.reminders = {{at(10), false}, {at(9), false}, {at(11), false}, {at(6), true}};
         }),
         "Full notes", false, 3, at(9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WatchTaskDetail merged = base.merging(c.payload);
        EXPECT_EQ(merged.notes, c.notes);
        EXPECT_EQ(merged.notesOnPhone, c.notesOnPhone);
        EXPECT_EQ(merged.reminderCount, c.reminders);
        EXPECT_EQ(merged.nextReminderAt, c.next);
        EXPECT_EQ(merged.fetched, c.payload);
        EXPECT_EQ(merged.completedAt, at(7));
        EXPECT_EQ(merged.attachmentCount, 0);
        EXPECT_NE(merged, base);
    }
    WatchTaskDetailPayload other = payload([](P&) {});
    other.taskId = ID<TaskItem>("else");
    EXPECT_EQ(base.merging(other), base);

    // A summary already present stays; one is made from the payload's rule when there was none.
    WatchTaskDetailPayload weekly = payload([](P& p) {
        RecurrenceRule rule;
        rule.rruleString = "FREQ=WEEKLY;BYDAY=MO";
        p.repeatRule = rule;
        p.completedAt = at(5);
        p.rawNotes = WatchRawNotes{"Full notes"};
    });
    EXPECT_EQ(base.merging(weekly).repeatMode, base.repeatMode);
    WatchTaskDetail bare = base;
    bare.repeatMode.reset();
    EXPECT_EQ(bare.merging(weekly).repeatMode, WatchRepeatMode::of(*weekly.repeatRule));
    EXPECT_EQ(bare.merging(weekly).completedAt, at(5));
    EXPECT_FALSE(base.editableNotes().has_value());
    EXPECT_FALSE(base.noteBlocks().has_value());
    EXPECT_EQ(base.merging(weekly).editableNotes(), WatchRawNotes{"Full notes"});
    EXPECT_FALSE(base.merging(payload([](P&) {})).editableNotes().has_value());
}
