#include "../Model/WatchModelFixture.h"
#include "VorlenkCore/Watch/Protocol/PendingCaptures.h"
#include "VorlenkCore/Watch/Protocol/PendingCommands.h"

#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::watchtest;

namespace {

const QDateTime now(QDate(2025, 3, 30), QTime(10, 0), Qt::UTC);

WatchCommand issued(qint64 secondsAgo, WatchCommand::Action action) {
    return {QUuid::createUuid(), now.addSecs(-secondsAgo), std::move(action)};
}

CaptureRequest capture(const char* text, qint64 secondsAgo = 0, std::optional<QString> notes = std::nullopt) {
    return {QUuid::createUuid(), QString::fromUtf8(text),       std::move(notes),
            std::nullopt,        CaptureRequest::Source::watch, now.addSecs(-secondsAgo)};
}

} // namespace

TEST(PendingCommandsTest, OneEntryPerTargetAndTheReadsOfEach) {
    PendingCommands pending;
    pending.record(issued(10, WatchCommand::SetCompleted{"t", true}));
    pending.record(issued(9, WatchCommand::SetCompletion{"t", 0.4}));
    pending.record(issued(8, WatchCommand::SetWhen{"t", {}}));
    pending.record(issued(7, WatchCommand::SetStart{"t", DayDate{2025, 3, 1}, std::nullopt}));
    pending.record(issued(6, WatchCommand::RemoveTag{"t", "a"}));
    pending.record(issued(5, WatchCommand::RemoveTag{"t", "b"}));
    pending.record(issued(4, WatchCommand::Rename{"t", "Old", "   "}));
    pending.record(issued(3, WatchCommand::SetNotes{"t", "x", " \n "}));
    pending.record(issued(2, WatchCommand::SetDue{"u", std::nullopt, DayDate{2025, 4, 1}}));
    pending.record(issued(1, WatchCommand::MarkReviewed{"p"}));
    EXPECT_EQ(pending.entries.size(), 8);
    EXPECT_EQ(pending.completion("t"), false);
    EXPECT_EQ(pending.fraction("t"), 0.4);
    EXPECT_FALSE(pending.when("t").has_value());
    EXPECT_EQ(pending.start("t"), PendingValue<DayDate>::cleared());
    EXPECT_EQ(pending.removedTags("t"), (QSet<ID<Tag>>{"a", "b"}));
    EXPECT_FALSE(pending.title("t").has_value());
    EXPECT_EQ(pending.notes("t"), PendingValue<QString>::cleared());
    EXPECT_EQ(pending.due("u"), PendingValue<DayDate>::of(DayDate{2025, 4, 1}));
    EXPECT_EQ(pending.due("t"), PendingValue<DayDate>::none());
    EXPECT_EQ(pending.reviewedAt("p"), now.addSecs(-1));
    EXPECT_FALSE(pending.hasMoves());

    // The stored form keeps every entry and reads back equal.
    EXPECT_EQ(PendingCommands::decode(pending.encoded()), pending);
    EXPECT_TRUE(PendingCommands::decode("[]").entries.isEmpty());
    EXPECT_THROW(PendingCommands::decode("{}"), JsonError);
}

TEST(PendingCommandsTest, RetireDropsWhatTheDataShowsAndWhatIsADayOld) {
    const auto retired = [](qint64 secondsAgo, std::optional<QDateTime> generated) {
        PendingCommands pending;
        pending.record(issued(secondsAgo, WatchCommand::SetFlagged{"t", true}));
        return pending.retire(generated, now);
    };
    EXPECT_FALSE(retired(10, now.addSecs(-10)));
    EXPECT_TRUE(retired(10, now.addSecs(-9)));
    EXPECT_FALSE(retired(86399, std::nullopt));
    EXPECT_TRUE(retired(86400, std::nullopt));
    EXPECT_FALSE(retired(-60, std::nullopt));
}

TEST(PendingCommandsTest, RingsFollowThePendingEdits) {
    const RingAppearance open{RingState::dueSoon, false, false, RingBadge::today, 0.2};
    const RingAppearance done{RingState::done, false, false, std::nullopt, 1.0};
    const RingAppearance reopened{RingState::overdue, false, false, RingBadge::waiting, 0.3};
    struct Case {
        const char* name;
        std::vector<WatchCommand::Action> actions;
        RingAppearance ring;
        std::optional<RingAppearance> reopened;
        RingAppearance expected;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, open, std::nullopt, open},
        {"dialled",
         {WatchCommand::SetCompletion{"t", 0.4}},
         open,
         std::nullopt,
         {RingState::dueSoon, false, false, RingBadge::today, 0.4}},
        {"dialled full", {WatchCommand::SetCompletion{"t", 1.0}}, open, std::nullopt, done},
        {"dialled down from done",
         {WatchCommand::SetCompletion{"t", 0.5}},
         done,
         reopened,
         {RingState::overdue, false, false, RingBadge::waiting, 0.5}},
        {"ticked, flagged",
         {WatchCommand::SetCompleted{"t", true}, WatchCommand::SetFlagged{"t", true}},
         open,
         std::nullopt,
         {RingState::done, true, false, std::nullopt, 1.0}},
        {"unticked, nothing to go back to",
         {WatchCommand::SetCompleted{"t", false}},
         done,
         std::nullopt,
         {RingState::plain, false, false, std::nullopt, 0}},
        {"unticked",
         {WatchCommand::SetCompleted{"t", false}, WatchCommand::SetWhen{"t", {WatchWhen::Kind::someday}}},
         done,
         reopened,
         {RingState::overdue, false, true, RingBadge::waiting, 0.3}},
        {"untick of an open ring", {WatchCommand::SetCompleted{"t", false}}, open, std::nullopt, open},
        {"someday then today",
         {WatchCommand::SetWhen{"t", {WatchWhen::Kind::today}}},
         {RingState::plain, false, true, std::nullopt, 0},
         std::nullopt,
         {RingState::plain, false, false, std::nullopt, 0}},
    };
    for (const Case& c : cases) {
        PendingCommands pending;
        for (const auto& action : c.actions)
            pending.record(issued(1, action));
        EXPECT_EQ(pending.ring(c.ring, "t", c.reopened), c.expected) << c.name;
    }
}

TEST(PendingCommandsTest, DetailAndOrderOverlays) {
    WatchTask t = task("d1");
    t.projectId = ID<Project>("p1");
    t.tagIds = {"g1", "g2"};
    t.isInInbox = true;
    WatchWorkspace w = fixture({t});
    Tag g1, g2;
    g1.id = "g1";
    g1.name = "One";
    g2.id = "g2";
    g2.name = "Two";
    w.header.tags = {g1, g2};
    WatchTaskDetail detail = *WatchBrowse(w, today, Calendar::utc()).detail("d1");
    WatchTaskDetailPayload fetched;
    fetched.taskId = "d1";
    detail = detail.merging(fetched);

    PendingCommands pending;
    pending.record(issued(5, WatchCommand::Rename{"d1", "d1", " New title "}));
    pending.record(issued(4, WatchCommand::SetNotes{"d1", std::nullopt, "**Bold** line\n- [ ] item"}));
    pending.record(issued(3, WatchCommand::RemoveTag{"d1", "g1"}));
    pending.record(issued(2, WatchCommand::Assign{"d1", WatchContainer::of(ID<Project>("p1"), std::nullopt),
                                                  WatchContainer::of(std::nullopt, ID<Area>("a1"))}));
    pending.record(issued(1, WatchCommand::SetDue{"d1", std::nullopt, DayDate{2025, 4, 2}}));
    const WatchTaskDetail shown = pending.applying(detail);
    EXPECT_EQ(shown.title, QStringLiteral("New title"));
    EXPECT_EQ(shown.notes, QStringLiteral("Bold line\n\u2022 item"));
    EXPECT_FALSE(shown.notesOnPhone);
    EXPECT_EQ(shown.editableNotes(), WatchRawNotes{"**Bold** line\n- [ ] item"});
    ASSERT_TRUE(shown.noteBlocks().has_value());
    EXPECT_FALSE(shown.noteBlocks()->empty());
    EXPECT_EQ(shown.tags, (std::vector<WatchTagChip>{{"g2", "Two"}}));
    EXPECT_EQ(shown.container, WatchContainer::of(std::nullopt, ID<Area>("a1")));
    EXPECT_FALSE(shown.status.has_value());
    EXPECT_EQ(shown.dueDate, (DayDate{2025, 4, 2}));

    PendingCommands toInbox;
    toInbox.record(issued(1, WatchCommand::Assign{"d1", {}, {}}));
    WatchTaskDetail noStatus = detail;
    noStatus.status.reset();
    EXPECT_EQ(toInbox.applying(noStatus).status, GtdStatus::inbox);

    PendingCommands moves;
    moves.record(issued(3, WatchCommand::MoveTask{"a", "c", std::nullopt}));
    moves.record(issued(2, WatchCommand::MoveTask{"d", "gone", "b"}));
    moves.record(issued(1, WatchCommand::MoveTask{"missing", "a", std::nullopt}));
    moves.record(issued(0, WatchCommand::MoveTask{"b", "gone", "also gone"}));
    EXPECT_TRUE(moves.hasMoves());
    const std::vector<QString> items{"a", "b", "c", "d"};
    // Oldest first: d before b, then a after c; b stays where it is.
    EXPECT_EQ(moves.ordered<QString>(items, [](const QString& s) { return ID<TaskItem>(s); }),
              (std::vector<QString>{"d", "b", "c", "a"}));
}

TEST(PendingCapturesTest, RecordRetireAndTheStoredForm) {
    PendingCaptures pending;
    const CaptureRequest a = capture("A", 30), b = capture("B", 20);
    CaptureRequest again = a;
    again.text = "A again";
    pending.record(a);
    pending.record(b);
    pending.record(again);
    EXPECT_EQ(pending.requests, (std::vector<CaptureRequest>{b, again}));
    EXPECT_EQ(PendingCaptures::decode(pending.encoded()), pending);
    EXPECT_TRUE(PendingCaptures::decode("[]").requests.empty());
    EXPECT_EQ(PendingCaptures{}.encoded(), QByteArray("[]"));

    PendingCaptures old;
    old.record(capture("old", 86400));
    old.record(capture("young", 86399));
    old.record(capture("exact", 5));
    EXPECT_TRUE(old.retire(now.addSecs(-5), now));
    ASSERT_EQ(old.requests.size(), 1u);
    EXPECT_EQ(old.requests[0].text, QStringLiteral("exact"));
    EXPECT_FALSE(old.retire(now.addSecs(-5), now));
}

TEST(PendingCapturesTest, CapturesShowAsTasksRowsAndBrowseTasks) {
    WatchWorkspace w = fixture({task("existing")});
    WatchProject done = project("p-done", "Done");
    done.project.isCompleted = true;
    w.header.projects.push_back(done);
    Tag errands;
    errands.id = "g-errands";
    errands.name = "Errands";
    const std::vector<CaptureTarget> targets = PendingCaptures::targets(w.header);
    std::vector<QString> names;
    for (const CaptureTarget& t : targets)
        names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<QString>{"Garden", "Taxes", "Trip", "Home", "Travel"}));

    PendingCaptures pending;
    pending.record(capture("Buy milk #errands #nothing", 10, "2 litres"));
    pending.record(capture("   ", 5));
    const std::vector<TaskItem> tasks = pending.tasks(targets, {errands}, today, Calendar::utc());
    ASSERT_EQ(tasks.size(), 1u);
    const TaskItem& milk = tasks[0];
    EXPECT_EQ(milk.id.rawValue, pending.requests[0].id.toString(QUuid::WithoutBraces).toLower());
    EXPECT_EQ(milk.title, QStringLiteral("Buy milk"));
    EXPECT_EQ(milk.tagIds, (std::vector<ID<Tag>>{"g-errands"}));
    EXPECT_EQ(milk.createdAt, milk.updatedAt);
    EXPECT_FALSE(milk.parentId.has_value());
    EXPECT_FALSE(milk.order.has_value());
    EXPECT_EQ(pending.requests.size(), 2u);

    const std::vector<WidgetTask> rows =
        PendingCaptures::homeRows(tasks, milk.isInInbox ? GtdList::inbox : GtdList::today, {}, today, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, milk.id.rawValue);
    EXPECT_FALSE(rows[0].context.has_value());
    EXPECT_FALSE(rows[0].commandFacts.has_value());
    EXPECT_EQ(rows[0].ring->completion, 0);
    EXPECT_TRUE(PendingCaptures::homeRows(tasks, GtdList::inbox, rows, today, 1).empty());
    EXPECT_TRUE(PendingCaptures::homeRows(tasks, GtdList::someday, {}, today, 1).empty());

    const WatchBrowse browse(w, today, Calendar::utc());
    const WatchBrowse added = browse.adding(tasks);
    EXPECT_EQ(added.workspace().tasks.size(), 2u);
    EXPECT_TRUE(added.task(milk.id).has_value());
    TaskItem existing = *browse.task("existing");
    existing.title = "changed";
    EXPECT_EQ(browse.adding({existing}).workspace(), browse.workspace());
}
