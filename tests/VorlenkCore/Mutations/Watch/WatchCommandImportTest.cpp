/*
 * Checks what importing a watch command does to the stored rows and which outcome it reports. A
 * test seeds rows, wraps an action with an issue time, passes it to handler.importWatchCommand and
 * compares the result with applied or a skip reason, then reads rows back. A flag or tick is
 * refused with changedSince when its target was changed later than the issue time, whereas
 * commands such as SetNotes or SetDue carry the value they expect to replace and are refused when
 * the stored one differs. Case tables run in order on one database, so a later case sees what
 * earlier ones wrote.
 */
#include "../MutationFixture.h"
#include "VorlenkCore/Database/Queries/TaskQueries.h"
#include "VorlenkCore/Values/LexoRank.h"

using namespace vorlenk;
using namespace vorlenk::test;

namespace {

using Skip = WatchCommandOutcome::Skip;

class WatchCommandImportTest : public MutationFixture {
protected:
    // A fresh id per call means no two imports share one, so a repeated action is judged by the
    // state of the row. The default issue time 5 is what the seeded times are set against: a row
    // changed at 6 is later than the command.
    WatchCommandOutcome run(WatchCommand::Action action, const QDateTime& issuedAt = at(5)) {
        return handler.importWatchCommand({QUuid::createUuid(), issuedAt, std::move(action)});
    }
    // For seeded ids only, since the lookup result is dereferenced without a check.
    TaskItem row(const char* id) { return stored(ID<TaskItem>(id))->model; }

    static WatchCommandOutcome skipped(Skip reason) { return WatchCommandOutcome::skip(reason); }
    static WatchCommandOutcome applied() { return WatchCommandOutcome::applied(); }
};

} // namespace

// Also fixes which reason wins when two fit: t-trashed is trashed and, with updatedAt 8 against
// issue time 5, changed since as well, and trashed is reported.
TEST_F(WatchCommandImportTest, TargetsThatAreGoneTrashedOrChangedAreSkipped) {
    seed(task("t-live"));
    TaskItem gone = task("t-gone");
    // The row stays in the table as a tombstone, yet the import answers as it does for an id that
    // was not stored at all.
    seed(gone, SyncState::deleted);
    TaskItem trashed = task("t-trashed");
    trashed.isTrashed = true;
    trashed.updatedAt = at(8);
    seed(trashed);
    TaskItem header = task("t-header");
    header.type = TaskType::header;
    seed(header);
    TaskItem later = task("t-later");
    later.updatedAt = at(6);
    seed(later);
    struct Case {
        const char* name;
        WatchCommand::Action action;
        WatchCommandOutcome outcome;
    };
    // Order counts for the rows used twice. t-later refuses the flag (6 is after 5) and then takes
    // the rename; t-live is asked for the flag value it already has before it is asked for the
    // other one.
    const std::vector<Case> cases = {
        {"unknown", WatchCommand::SetFlagged{"nothing", true}, skipped(Skip::missing)},
        {"tombstone", WatchCommand::SetFlagged{"t-gone", true}, skipped(Skip::missing)},
        {"trashed and changed", WatchCommand::SetFlagged{"t-trashed", true}, skipped(Skip::trashed)},
        {"header tick", WatchCommand::SetCompleted{"t-header", true}, skipped(Skip::notATask)},
        {"header rename", WatchCommand::Rename{"t-header", "Task", "New"}, skipped(Skip::notATask)},
        {"changed since", WatchCommand::SetFlagged{"t-later", true}, skipped(Skip::changedSince)},
        // A value-replacing command is not guarded by time.
        {"rename after a change", WatchCommand::Rename{"t-later", "Task", "New"}, applied()},
        {"unchanged flag", WatchCommand::SetFlagged{"t-live", false}, skipped(Skip::unchanged)},
        {"flag", WatchCommand::SetFlagged{"t-live", true}, applied()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.action), c.outcome) << c.name;
    EXPECT_TRUE(row("t-live").isFlagged);
    EXPECT_EQ(row("t-later").title, QStringLiteral("New"));
    // One signal for each of the two applied cases, the rename and the last flag; the seven skips
    // raise none.
    EXPECT_EQ(sync->changes, 2);
}

TEST_F(WatchCommandImportTest, AnEarlierImportsOwnChangeDoesNotRefuseTheNextCommand) {
    seed(task("t"));
    clock->set(at(10));
    // Both issued on the watch at 5, before either reached the phone.
    EXPECT_EQ(run(WatchCommand::SetFlagged{"t", true}), applied());
    // The stamp is the import time 10, not the issue time 5. It lets the import recognise its own
    // write, so the next command, also issued at 5, is accepted although the task was written at
    // 10.
    EXPECT_EQ(handler.watchImportStamps().value("t"), at(10));
    clock->set(at(11));
    EXPECT_EQ(run(WatchCommand::SetCompleted{"t", true}), applied());
    EXPECT_TRUE(row("t").isCompleted);

    // An edit of the desktop in between refuses it.
    seed(task("u"));
    EXPECT_EQ(run(WatchCommand::SetFlagged{"u", true}), applied());
    TaskItem edited = row("u");
    // The clock still stood at 11 when the flag on u was imported, so 12 cannot be that import's
    // own time and the command issued at 5 is refused.
    edited.updatedAt = at(12);
    seed(edited);
    EXPECT_EQ(run(WatchCommand::SetCompleted{"u", true}), skipped(Skip::changedSince));
    // Two applied commands on t and one on u; rows seeded directly do not count.
    EXPECT_EQ(sync->changes, 3);
}

TEST_F(WatchCommandImportTest, CompletionLoggedTasksAndFractions) {
    TaskItem logged = task("logged");
    logged.isCompleted = logged.isLogged = true;
    logged.completedAt = at(2);
    seed(logged);
    seed(task("plain"));
    TaskItem parent = task("parent");
    seed(parent);
    // Having a child is what sets parent apart from plain: its fraction cannot be set by hand.
    TaskItem child = task("child");
    child.parentId = ID<TaskItem>("parent");
    child.isCompleted = true;
    seed(child);
    TaskItem done = task("done");
    done.isCompleted = true;
    seed(done);
    struct Case {
        WatchCommand::Action action;
        WatchCommandOutcome outcome;
        const char* task;
        double completion;
    };
    // Fractions are rounded to tenths with halves going up, and held at 0 from below: 0.46 gives
    // 0.5, 0.25 gives 0.3, -0.3 gives 0. The comparison comes after rounding, so 0.31 on a stored
    // 0.3 is unchanged, and so is 0.9995, which becomes 1, on a completed task. The four plain
    // cases build on each other.
    const std::vector<Case> cases = {
        {WatchCommand::SetCompleted{"logged", true}, skipped(Skip::unchanged), "logged", 0},
        {WatchCommand::SetCompletion{"plain", 0.46}, applied(), "plain", 0.5},
        {WatchCommand::SetCompletion{"plain", 0.25}, applied(), "plain", 0.3},
        {WatchCommand::SetCompletion{"plain", 0.31}, skipped(Skip::unchanged), "plain", 0.3},
        {WatchCommand::SetCompletion{"plain", -0.3}, applied(), "plain", 0},
        {WatchCommand::SetCompletion{"done", 0.9995}, skipped(Skip::unchanged), "done", 1},
        {WatchCommand::SetCompletion{"parent", 0.5}, skipped(Skip::notAdjustable), "parent", 0},
        {WatchCommand::SetCompletion{"logged", 0.5}, skipped(Skip::notAdjustable), "logged", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.action, at(20)), c.outcome) << c.task;
        // The completion column is compared for plain alone; in the other rows it is not read.
        if (std::string_view(c.task) == "plain") {
            EXPECT_DOUBLE_EQ(row("plain").completion, c.completion);
        }
    }
    // A logged task refuses a fraction but can be unticked, and that takes it out of the log too.
    EXPECT_EQ(run(WatchCommand::SetCompleted{"logged", false}, at(20)), applied());
    EXPECT_FALSE(row("logged").isLogged);
}

TEST_F(WatchCommandImportTest, SchedulingNotesTagsContainersAndDates) {
    // Taken before the loop moves the clock, so the start date check below holds as long as those
    // steps stay within the same day.
    const DayDate today = DayDate::fromInstant(clock->now(), Calendar::gregorian(clock->timeZone()));
    TaskItem t = task("t");
    t.notes = "- [ ] milk\n- [x] bread";
    // g1 is listed twice so that removing it has to drop both entries and leave g2 alone.
    t.tagIds = {"g1", "g2", "g1"};
    t.projectId = ID<Project>("p1");
    t.dueDate = DayDate{2024, 3, 20};
    seed(project("p1"));
    seed(project("p2"));
    seed(t);
    TaskItem blank = task("blank");
    blank.notes = "   ";
    seed(blank);
    struct Case {
        const char* name;
        WatchCommand::Action action;
        WatchCommandOutcome outcome;
    };
    // A checkbox is found by zero-based index and must still have the expected text: index 0 holds
    // milk, so eggs is refused, as is index 5 beyond the two boxes. For Assign the target is
    // compared before the source: with no source named, p1 is unchanged because t is already
    // there, while p2 is changedSince because t is not without a container.
    const std::vector<Case> cases = {
        {"checkbox text changed", WatchCommand::ToggleNoteCheckbox{"t", 0, "eggs", true},
         skipped(Skip::checkboxChanged)},
        {"checkbox beyond", WatchCommand::ToggleNoteCheckbox{"t", 5, "milk", true},
         skipped(Skip::checkboxChanged)},
        {"checkbox already", WatchCommand::ToggleNoteCheckbox{"t", 1, "bread", true},
         skipped(Skip::unchanged)},
        {"checkbox", WatchCommand::ToggleNoteCheckbox{"t", 0, "milk", true}, applied()},
        {"notes changed since", WatchCommand::SetNotes{"t", "other", "new"}, skipped(Skip::changedSince)},
        {"blank notes to blank", WatchCommand::SetNotes{"blank", std::nullopt, " "},
         skipped(Skip::unchanged)},
        {"blank notes count as none", WatchCommand::SetNotes{"blank", std::nullopt, "Written"}, applied()},
        {"tag not there", WatchCommand::RemoveTag{"t", "g9"}, skipped(Skip::unchanged)},
        {"tag", WatchCommand::RemoveTag{"t", "g1"}, applied()},
        {"assign to where it is",
         WatchCommand::Assign{"t", {}, WatchContainer::of(ID<Project>("p1"), std::nullopt)},
         skipped(Skip::unchanged)},
        {"assign from elsewhere",
         WatchCommand::Assign{"t", {}, WatchContainer::of(ID<Project>("p2"), std::nullopt)},
         skipped(Skip::changedSince)},
        {"assign",
         WatchCommand::Assign{"t", WatchContainer::of(ID<Project>("p1"), std::nullopt),
                              WatchContainer::of(ID<Project>("p2"), std::nullopt)},
         applied()},
        {"due from another day", WatchCommand::SetDue{"t", DayDate{2024, 3, 21}, std::nullopt},
         skipped(Skip::changedSince)},
        {"due cleared", WatchCommand::SetDue{"t", DayDate{2024, 3, 20}, std::nullopt}, applied()},
        {"start none to none", WatchCommand::SetStart{"t", std::nullopt, std::nullopt},
         skipped(Skip::unchanged)},
        {"rename to blanks", WatchCommand::Rename{"t", "Task", "   "}, skipped(Skip::unchanged)},
        {"rename", WatchCommand::Rename{"t", "Task", "  Trimmed  "}, applied()},
        {"someday", WatchCommand::SetWhen{"t", {WatchWhen::Kind::someday, std::nullopt}}, applied()},
        {"someday again", WatchCommand::SetWhen{"t", {WatchWhen::Kind::someday, std::nullopt}},
         skipped(Skip::unchanged)},
        {"today", WatchCommand::SetWhen{"t", {WatchWhen::Kind::today, std::nullopt}}, applied()},
        {"today again", WatchCommand::SetWhen{"t", {WatchWhen::Kind::today, std::nullopt}},
         skipped(Skip::unchanged)},
    };
    for (const Case& c : cases) {
        // Every command here is issued after the one before it was written.
        clock->advance(1000);
        EXPECT_EQ(run(c.action, clock->now()), c.outcome) << c.name;
    }
    // The row after the whole table: the blank rename left the title alone, the later one was
    // stored without its outer spaces, and today replaced someday.
    const TaskItem after = row("t");
    EXPECT_EQ(after.notes, QStringLiteral("- [x] milk\n- [x] bread"));
    EXPECT_EQ(after.tagIds, (std::vector<ID<Tag>>{"g2"}));
    EXPECT_EQ(after.projectId, ID<Project>("p2"));
    EXPECT_FALSE(after.dueDate.has_value());
    EXPECT_EQ(after.title, QStringLiteral("Trimmed"));
    EXPECT_TRUE(after.isInToday);
    EXPECT_EQ(after.startDate, today);
    EXPECT_EQ(row("blank").notes, QStringLiteral("Written"));
    // Eight commands were applied above, yet none left an undo step.
    EXPECT_EQ(undo.canUndo(), false);
}

TEST_F(WatchCommandImportTest, MovesAmongSiblingsAndReviews) {
    seed(project("p1"));
    const auto inProject = [&](const char* id, const char* rank) {
        TaskItem t = task(id);
        t.isInInbox = false;
        t.isAnytime = true;
        t.projectId = ID<Project>("p1");
        t.order = LexoRank::fromRaw(QString::fromUtf8(rank));
        seed(t);
    };
    inProject("a", "0|a");
    inProject("b", "0|b");
    inProject("c", "0|c");
    seed(task("loose"));
    struct Case {
        const char* name;
        WatchCommand::MoveTask move;
        WatchCommandOutcome outcome;
    };
    // A move names the task, the row it should follow and the row it should precede. One anchor
    // still present is enough: c, after a missing row and before a, is applied and gives c, a, b.
    // With both missing it is refused.
    const std::vector<Case> cases = {
        {"already after", {"b", "a", std::nullopt}, skipped(Skip::unchanged)},
        {"already before", {"a", std::nullopt, "b"}, skipped(Skip::unchanged)},
        {"neither anchor there", {"a", "gone", "also gone"}, skipped(Skip::anchorsChanged)},
        {"no container", {"loose", "a", std::nullopt}, skipped(Skip::notMovable)},
        {"after gone, before there", {"c", "gone", "a"}, applied()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.move, at(20)), c.outcome) << c.name;
    const auto order = [&] {
        std::vector<TaskItem> siblings = database->writer().write([&](Connection& db) {
            return TaskQueries::fetchSiblings(db, ContainerKey{ContainerKey::Project{"p1"}}, std::nullopt);
        });
        // Sorted by rank here so that the check does not depend on the order in which the query
        // returns rows.
        std::sort(siblings.begin(), siblings.end(), [](const TaskItem& x, const TaskItem& y) {
            return LexoRank::compare(x.order, y.order) < 0;
        });
        std::vector<QString> ids;
        for (const TaskItem& s : siblings)
            ids.push_back(s.id.rawValue);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<QString>{"c", "a", "b"}));
    database->rankFreeze().freezeIfClear();
    // a already follows c, which would otherwise be unchanged, so this outcome shows that the
    // freeze is tested before the position.
    EXPECT_EQ(run(WatchCommand::MoveTask{"a", "c", std::nullopt}, at(20)), skipped(Skip::ranksFrozen));

    Project reviewed = project("p2");
    reviewed.updatedAt = at(6);
    seed(reviewed);
    EXPECT_EQ(run(WatchCommand::MarkReviewed{"p2"}, at(5)), skipped(Skip::changedSince));
    EXPECT_EQ(run(WatchCommand::MarkReviewed{"gone"}, at(5)), skipped(Skip::missing));
    EXPECT_EQ(run(WatchCommand::MarkReviewed{"p2"}, at(7)), applied());
    // The review is dated by the issue time of the command, 7, which passed because the project
    // was last changed at 6.
    EXPECT_EQ(stored(ID<Project>("p2"))->model.lastReviewedAt, at(7));
}
