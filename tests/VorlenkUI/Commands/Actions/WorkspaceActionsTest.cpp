/*
 * Checks the entry points that act on the workspace without a user at the list: completing a task
 * by id, showing a list and parsing captured text. completeTask reports its result as an outcome
 * and leaves the undo history alone, whether it succeeds, finds nothing to do or fails.
 */
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"

#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

using Automation = CommandsFixture;

TEST_F(Automation, CompletingOneTaskAnswersWhatHappenedAndStaysOffTheUndoHistory) {
    struct Case {
        const char* id;
        CompleteTaskOutcome outcome;
    };
    // c has to be completed before the loop for its request to meet a task that is already done.
    published([&] { handler.apply(Mutation::SetCompleted{{"c"}, true}); });
    const std::vector<Case> cases{
        {"a", CompleteTaskOutcome::completed},
        {"c", CompleteTaskOutcome::alreadyCompleted},
        {"gone", CompleteTaskOutcome::notFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const quint64 step = undo.undoStepSerial();
        EXPECT_EQ(actions.completeTask(ID<TaskItem>(c.id), QStringLiteral("Complete")), c.outcome);
        EXPECT_EQ(undo.undoStepSerial(), step);
        // The handler must still hold the undo manager after a completion that bypasses the
        // history, or later commands would record no steps.
        EXPECT_EQ(handler.undoManager(), &undo);
        EXPECT_TRUE(actions.lastError().isEmpty());
    }
    EXPECT_TRUE(waitUntil([&] { return stored("a").isCompleted; }));
}

TEST_F(Automation, AFailedCompletionIsNotMistakenForAMissingTask) {
    // The workspace refuses every change of a task: the request failed and may be asked again.
    database->writer().write([](Connection& db) {
        // SQLite runs the trigger for each row that an UPDATE touches, and ABORT makes that
        // statement fail. An id with no row has nothing to trip it, so gone is still reported as
        // not found.
        db.execute(QStringLiteral(
            R"(CREATE TRIGGER "refuse" BEFORE UPDATE ON "task" BEGIN SELECT RAISE(ABORT, 'refused'); END)"));
    });
    const quint64 step = undo.undoStepSerial();
    EXPECT_EQ(actions.completeTask(ID<TaskItem>("a"), QStringLiteral("Complete")),
              CompleteTaskOutcome::failed);
    EXPECT_EQ(actions.completeTask(ID<TaskItem>("gone"), QStringLiteral("Complete")),
              CompleteTaskOutcome::notFound);
    EXPECT_EQ(undo.undoStepSerial(), step);
    EXPECT_EQ(handler.undoManager(), &undo);
    // Without this wait, an open a could merely mean that the store had not caught up yet.
    pump();
    EXPECT_FALSE(stored("a").isCompleted);

    // Once the workspace takes changes again, the same request goes through.
    database->writer().write([](Connection& db) { db.execute(QStringLiteral(R"(DROP TRIGGER "refuse")")); });
    EXPECT_EQ(actions.completeTask(ID<TaskItem>("a"), QStringLiteral("Complete")),
              CompleteTaskOutcome::completed);
    EXPECT_TRUE(waitUntil([&] { return stored("a").isCompleted; }));
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(Automation, ShowingAListAndParsing) {
    // Starting in Tags shows that showList switches the view as well as the selected list.
    navigation.view = AppView::tags;
    IntentPerforming& performer = actions;
    performer.showList(GtdList::someday);
    EXPECT_EQ(navigation.view, AppView::lists);
    EXPECT_EQ(navigation.currentItem(), SidebarItem::list(GtdList::someday));
    EXPECT_EQ(performer.parseCapture(QStringLiteral("Buy milk")).title, QStringLiteral("Buy milk"));
    EXPECT_EQ(&performer.readModel(), &store);
}

} // namespace
} // namespace vorlenk::test
