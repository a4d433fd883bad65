/*
 * Runs commands through the fixture's actions object and checks what each leaves behind: outcome,
 * error text, feedback counters, undo step, target tasks and toasts. A change goes in through
 * perform or the handler and reaches the store later, so tests that read it back run it inside
 * published, pump, or poll with waitUntil. Table tests use one fixture for all their rows, and
 * their loops put back the state that a former row could carry over. The undo toast tests read
 * newestUndoStep before a command and hand that number to showUndoToast, which shows a notice only
 * if a newer step was recorded.
 */
#include "VorlenkUI/Commands/Actions/CommandContext.h"

#include "VorlenkUI/Commands/CommandsFixture.h"
#include "support/LogCapture.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

using CommandCore = CommandsFixture;

// One command and what it must leave behind. The mutation is made by a function, so it is built
// when its row runs, not when the table is.
struct PerformCase {
    const char* name;
    std::function<Mutation()> mutation;
    PerformOutcome outcome;
    // The expected rise of the counter, not its total, since the counter carries on from row to
    // row.
    qint64 completionFeedback;
    const char* error; // the alert's text; empty when applied
};

TEST_F(CommandCore, PerformReportsFailuresAndCountsCompletions) {
    const std::vector<PerformCase> cases{
        {"complete two",
         [] {
             // Two tasks completed by one mutation raise the counter by 1, not 2: it counts
             // commands, not tasks.
             return Mutation{Mutation::SetCompleted{taskIdList({"a", "c"}), true}};
         },
         PerformOutcome::applied, 1, ""},
        {"reopen",
         [] {
             // Rows run in order on one workspace, so this reopens a task the first row completed.
             // The same mutation type with false must leave the counter alone.
             return Mutation{Mutation::SetCompleted{taskIdList({"a"}), false}};
         },
         PerformOutcome::applied, 0, ""},
        {"flag",
         [] {
             return Mutation{Mutation::SetFlagged{taskIdList({"c"}), true}};
         },
         PerformOutcome::applied, 0, ""},
        {"nest under itself",
         [] {
             return Mutation{Mutation::NestTasks{taskIdList({"a"}), ID<TaskItem>("a"),
                                                 RankPosition<ID<TaskItem>>::end()}};
         },
         PerformOutcome::failed, 0, "A task can't be its own subtask"},
        {"nest under a subtask",
         [] {
             // s1 is itself a subtask, so a task below it would make a third level.
             return Mutation{Mutation::NestTasks{taskIdList({"a"}), ID<TaskItem>("s1"),
                                                 RankPosition<ID<TaskItem>>::end()}};
         },
         PerformOutcome::failed, 0, "Subtasks can't have subtasks"},
        {"nest a task that has subtasks",
         [] {
             // Here the moved task is the obstacle: par would take its own subtasks down to a
             // third level, hence the same message as in the row above.
             return Mutation{Mutation::NestTasks{taskIdList({"par"}), ID<TaskItem>("a"),
                                                 RankPosition<ID<TaskItem>>::end()}};
         },
         PerformOutcome::failed, 0, "Subtasks can't have subtasks"},
    };
    for (const PerformCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The last two rows expect the same text. Without this reset the last one could pass on
        // the message left by the row before it.
        actions.setLastError(QString());
        const qint64 feedbackBefore = actions.completionFeedback();
        // Created per row, so the exact count of one log line below belongs to this row's command
        // alone.
        LogCapture log;
        const PerformOutcome outcome = actions.perform(c.mutation(), QStringLiteral("Name"));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(actions.completionFeedback() - feedbackBefore, c.completionFeedback);
        if (c.outcome == PerformOutcome::failed) {
            EXPECT_TRUE(actions.lastError().contains(QString::fromUtf8(c.error)))
                << actions.lastError().toStdString();
            EXPECT_EQ(log.containing(QStringLiteral("vorlenk.actions: Action failed: ")).size(), 1);
        } else {
            EXPECT_TRUE(actions.lastError().isEmpty());
            EXPECT_TRUE(log.containing(QStringLiteral("Action failed")).isEmpty());
        }
    }
}

// Each step runs inside published because stored still gives the former state right after a
// command. The name given to perform labels the step on both sides: undo moves it from
// undoActionName to redoActionName, and redo sets the flag again.
TEST_F(CommandCore, PerformRegistersItsUndoNameAndRoundTrips) {
    published([&] {
        EXPECT_EQ(
            actions.perform(Mutation{Mutation::SetFlagged{taskIdList({"a"}), true}}, QStringLiteral("Flag")),
            PerformOutcome::applied);
    });
    EXPECT_TRUE(stored("a").isFlagged);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Flag"));
    published([&] { undo.undo(); });
    EXPECT_FALSE(stored("a").isFlagged);
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Flag"));
    published([&] { undo.redo(); });
    EXPECT_TRUE(stored("a").isFlagged);
}

// perform returns before the store has published, so code that reads the store straight after a
// command sees the old values and has to wait for the new ones.
TEST_F(CommandCore, TheStoreStillShowsTheOldStateDuringTheCommand) {
    actions.perform(Mutation{Mutation::SetFlagged{taskIdList({"a"}), true}}, QStringLiteral("Flag"));
    EXPECT_FALSE(stored("a").isFlagged);
    ASSERT_TRUE(waitUntil([&] { return stored("a").isFlagged; }));
}

TEST_F(CommandCore, ARepeatedFailureWithTheSameTextDoesNotNotifyAgain) {
    // The second refusal leaves the text as it is, so it sends no signal. A count of 1 also shows
    // that perform does not clear the text before it runs, as that would signal again.
    test::SignalCount spy(&actions, &WorkspaceActions::lastErrorChanged);
    const Mutation refused{
        Mutation::NestTasks{taskIdList({"a"}), ID<TaskItem>("a"), RankPosition<ID<TaskItem>>::end()}};
    actions.perform(refused, QStringLiteral("Make Subtask"));
    actions.perform(refused, QStringLiteral("Make Subtask"));
    EXPECT_EQ(spy.count(), 1);
}

// Window state and the tasks it resolves to, once for commands on the list and once for the
// editor. The two differ when an editor is open beside a selection or is still closing.
struct TargetCase {
    const char* name;
    std::function<void(TestNavigation&, WorkspaceActions&)> arrange;
    QStringList targets;
    QStringList editorTargets;
};

TEST_F(CommandCore, TargetsComeFromOverrideFocusSelectionOrEditor) {
    const std::vector<TargetCase> cases{
        {"nothing", [](TestNavigation&, WorkspaceActions&) {}, {}, {}},
        {"selection in page order",
         [](TestNavigation& n, WorkspaceActions&) {
             // A set has no order of its own, so the expected a, c can only come from the order of
             // the page.
             n.selected = taskIdSet({"c", "a"});
         },
         {"a", "c"},
         {"a", "c"}},
        {"focused subtask wins over three selected rows",
         [](TestNavigation& n, WorkspaceActions&) {
             n.selected = taskIdSet({"a", "b", "c"});
             n.focusedSubtask = ID<TaskItem>("s1");
         },
         {"s1"},
         {"s1"}},
        {"edited task without a selection",
         [](TestNavigation& n, WorkspaceActions&) { n.expanded = ID<TaskItem>("b"); },
         {"b"},
         {"b"}},
        {"selection beats the edited task, the editor beats the selection",
         [](TestNavigation& n, WorkspaceActions&) {
             // One state, two answers: targetTasks takes the selected a, editorTargetTasks the
             // edited b.
             n.selected = taskIdSet({"a"});
             n.expanded = ID<TaskItem>("b");
         },
         {"a"},
         {"b"}},
        {"selected but not on the page",
         [](TestNavigation& n, WorkspaceActions&) {
             // t1 exists but is listed on another page, so it stays in the selection and yet is no
             // target.
             n.selected = taskIdSet({"a", "t1"});
         },
         {"a"},
         {"a"}},
        {"selected but filtered out",
         [](TestNavigation& n, WorkspaceActions&) {
             // Only b is flagged. The filter hides a, and a command must not reach a selected row
             // that is hidden.
             n.selected = taskIdSet({"a", "b"});
             n.listFilters.flaggedOnly = true;
         },
         {"b"},
         {"b"}},
        {"override keeps its order and drops missing tasks",
         [](TestNavigation& n, WorkspaceActions& a) {
             n.selected = taskIdSet({"a"});
             n.expanded = ID<TaskItem>("b");
             // An override is not tied to the page: t1 is kept although the page does not list it.
             // Only gone, which matches no task, is dropped, and t1 stays ahead of c as given.
             a.setTargetOverride(taskIdList({"t1", "gone", "c"}));
         },
         {"t1", "c"},
         {"t1", "c"}},
        {"an empty override targets nothing",
         [](TestNavigation& n, WorkspaceActions& a) {
             n.selected = taskIdSet({"a"});
             // An empty list is not the same as no override. It stops the search here, whereas
             // std::nullopt would let the selected a through.
             a.setTargetOverride(std::vector<ID<TaskItem>>{});
         },
         {},
         {}},
        {"closing editor with nothing selected",
         [](TestNavigation& n, WorkspaceActions&) { n.motionStore.beginEditorClose(ID<TaskItem>("c"), {}); },
         {},
         {"c"}},
        {"a missing edited task falls through",
         [](TestNavigation& n, WorkspaceActions&) {
             // No task matches gone, so the editor's targets move on to the closing editor and its
             // task a. targetTasks does not look at a closing editor and stays empty.
             n.expanded = ID<TaskItem>("gone");
             n.motionStore.beginEditorClose(ID<TaskItem>("a"), {});
         },
         {},
         {"a"}},
    };
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears every source a row may set before the row sets its own. An override left in place
        // would decide all rows after it.
        navigation.selected.clear();
        navigation.expanded.reset();
        navigation.focusedSubtask.reset();
        navigation.motionStore.cancelEditorClose();
        navigation.listFilters = {};
        actions.setTargetOverride(std::nullopt);
        c.arrange(navigation, actions);
        EXPECT_EQ(idsOf(actions.targetTasks()), c.targets);
        EXPECT_EQ(idsOf(actions.editorTargetTasks()), c.editorTargets);
        // This follows the raw selection, not the targets: with the empty override it is true
        // while targetTasks returns nothing.
        EXPECT_EQ(actions.hasTaskSelection(), !navigation.selected.isEmpty());
    }
}

// The targets read again for the same selection follow a commit to their rows and a change of the
// selection, however often they were read before.
TEST_F(CommandCore, TargetsReadAgainFollowTheirRowsAndTheSelection) {
    navigation.selected = taskIdSet({"a"});
    ASSERT_EQ(idsOf(actions.targetTasks()), QStringList{QStringLiteral("a")});
    ASSERT_EQ(idsOf(actions.targetTasks()), QStringList{QStringLiteral("a")});
    // The selection stays the same while the row changes, so an answer kept by selection alone
    // would still carry the old title. The change goes straight to the handler, and pump lets it
    // arrive before the next read.
    handler.apply(Mutation::RenameTask{"a", QStringLiteral("Renamed")});
    pump();
    const std::vector<TaskItem> renamed = actions.targetTasks();
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed.front().title, QStringLiteral("Renamed"));
    navigation.selected = taskIdSet({"c", "a"});
    EXPECT_EQ(idsOf(actions.targetTasks()), (QStringList{QStringLiteral("a"), QStringLiteral("c")}));
    navigation.selected.clear();
    EXPECT_TRUE(actions.targetTasks().empty());
}

// Messages are told apart by id as well as text. Setting first twice signals once, while
// showStatus with the same word "Moved" makes a message with a new id and signals again, which
// gives 2.
TEST_F(CommandCore, StatusToastNotifiesOnlyForANewMessage) {
    test::SignalCount spy(&actions, &WorkspaceActions::statusToastChanged);
    const StatusToastMessage first{QUuid::createUuid(), QStringLiteral("Moved")};
    actions.setStatusToast(first);
    actions.setStatusToast(first);
    EXPECT_EQ(spy.count(), 1);
    actions.showStatus(QStringLiteral("Moved"));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_NE(actions.statusToast()->id, first.id);
}

// Unlike the error text and the toasts, a repeated request here is news each time: two warnings
// and one drop give counts and signals of 2 and 1.
TEST_F(CommandCore, FeedbackCountersRiseByOneAndNotifyEachTime) {
    test::SignalCount warning(&actions, &WorkspaceActions::warningFeedbackChanged);
    test::SignalCount drop(&actions, &WorkspaceActions::dropFeedbackChanged);
    actions.addWarningFeedback();
    actions.addWarningFeedback();
    actions.addDropFeedback();
    EXPECT_EQ(actions.warningFeedback(), 2);
    EXPECT_EQ(actions.dropFeedback(), 1);
    EXPECT_EQ(warning.count(), 2);
    EXPECT_EQ(drop.count(), 1);
}

using UndoToastModel = CommandsFixture;

TEST_F(UndoToastModel, UndoTakesBackTheToastsOwnStep) {
    published([&] {
        // Must be read before perform. showUndoToast compares it with the newest step to learn
        // whether the command recorded one.
        const quint64 before = actions.newestUndoStep();
        actions.perform(Mutation::SetFlagged{{"a"}, true}, QStringLiteral("Flag"));
        actions.showUndoToast(QStringLiteral("Flag"), before);
    });
    ASSERT_TRUE(actions.undoToast());
    EXPECT_TRUE(actions.undoToast()->showsUndo);
    EXPECT_EQ(actions.undoToast()->duration, std::chrono::seconds(4));
    published([&] { actions.undoFromToast(); });
    EXPECT_FALSE(actions.undoToast());
    EXPECT_FALSE(stored("a").isFlagged);
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Flag"));
}

TEST_F(UndoToastModel, ANewerNoticeReplacesTheOlderAtOnce) {
    const quint64 before = actions.newestUndoStep();
    actions.perform(Mutation::SetFlagged{{"a"}, true}, QStringLiteral("Flag"));
    actions.showUndoToast(QStringLiteral("Flag"), before);
    const QUuid first = actions.undoToast()->id;
    // Name and step are the same as in the first call, yet the notice gets an id of its own.
    actions.showUndoToast(QStringLiteral("Flag"), before);
    EXPECT_NE(actions.undoToast()->id, first);
    test::SignalCount spy(&actions, &WorkspaceActions::undoToastChanged);
    actions.setUndoToast(actions.undoToast());
    EXPECT_EQ(spy.count(), 0);
}

// The toast's Undo must never take back a change it does not name.
TEST_F(UndoToastModel, ItHidesOnceItsStepIsNoLongerTheNewest) {
    // afterToast makes the toast's step stop being the newest one. The two flags are the state
    // expected at the end, after a press that must do nothing.
    struct Case {
        const char* name;
        std::function<void(CommandsFixture&)> afterToast;
        bool flaggedA; // after the toast's Undo was pressed
        bool flaggedC;
    };
    const std::vector<Case> cases{
        {"undone from the menu", [](CommandsFixture& f) { f.undo.undo(); }, false, false},
        {"another change on top",
         [](CommandsFixture& f) {
             // The step for c now lies on top of the one the toast names. Undoing the top step
             // would take back c's flag, so both flags must survive the press.
             f.actions.perform(Mutation::SetFlagged{{"c"}, true}, QStringLiteral("Flag"));
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        undo.removeAllActions();
        // Gives each row the same start, with both flags down, whatever the row before it left. It
        // runs before the step number is read, so the toast's step is the flagging of a.
        actions.perform(Mutation::SetFlagged{{"a", "c"}, false}, QStringLiteral("Unflag"));
        const quint64 before = actions.newestUndoStep();
        actions.perform(Mutation::SetFlagged{{"a"}, true}, QStringLiteral("Flag"));
        actions.showUndoToast(QStringLiteral("Flag"), before);
        ASSERT_TRUE(actions.undoToast());
        // Nothing is waited for between this and the next check: the toast has to go at once, not
        // when the store publishes.
        c.afterToast(*this);
        EXPECT_FALSE(actions.undoToast());
        // A stale press (the view still drawing the old notice) undoes nothing.
        const QString top = undo.undoActionName();
        actions.undoFromToast();
        EXPECT_EQ(undo.undoActionName(), top);
        EXPECT_TRUE(waitUntil(
            [&] { return stored("a").isFlagged == c.flaggedA && stored("c").isFlagged == c.flaggedC; }));
    }
}

// A notice and its Undo exist only for a step that was recorded: without an undo manager, or after a
// command that wrote nothing, none shows, and the older step on the stack stays where it is.
TEST_F(UndoToastModel, NoStepRecordedShowsNoNotice) {
    actions.perform(Mutation::SetFlagged{{"c"}, true}, QStringLiteral("Flag"));
    const quint64 flagged = actions.newestUndoStep();
    ASSERT_NE(flagged, 0u);
    // The number passed is already the newest step, which means nothing was recorded since, so no
    // notice may offer to undo the flagging of c.
    actions.showUndoToast(QStringLiteral("Nothing"), flagged);
    EXPECT_FALSE(actions.undoToast());
    actions.undoFromToast();
    EXPECT_EQ(actions.newestUndoStep(), flagged);

    // Taken away only now, because the first half needs a recorded step. From here on perform has
    // nowhere to register one.
    handler.setUndoManager(nullptr);
    const quint64 before = actions.newestUndoStep();
    actions.perform(Mutation::SetFlagged{{"a"}, true}, QStringLiteral("Flag"));
    actions.showUndoToast(QStringLiteral("Flag"), before);
    EXPECT_FALSE(actions.undoToast());
}

TEST_F(UndoToastModel, AFollowUpNeedsItsTitleToShow) {
    UndoToastMessage toast;
    // The action alone is not enough: with an empty title there would be nothing to label it with,
    // so it stays hidden until the title is set.
    toast.followUp = ToastFollowUp::applyToFuture(ID<TaskItem>("a"), {});
    EXPECT_FALSE(toast.showsFollowUp());
    toast.followUpTitle = QStringLiteral("Apply to future");
    EXPECT_TRUE(toast.showsFollowUp());
}

} // namespace
} // namespace vorlenk::test
