/*
 * Checks the notice shown after a command and the Undo it offers. A test notes the newest undo
 * step, performs a change and hands the noted step to showUndoToast(), which shows a notice only
 * if a newer step has been recorded since. The notice is tied to that step, so it has to go once
 * the step is undone or covered by another.
 */
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "support/SignalCount.h"

namespace vorlenk::test {
namespace {

using UndoToastModel = CommandsFixture;

TEST_F(UndoToastModel, UndoTakesBackTheToastsOwnStep) {
    published([&] {
        // Must be read before perform(); read afterwards, it would equal the newest step and no
        // notice would show.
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
    // The change waits for redo under its name, which shows that the undo stack was used and no
    // opposite change was written.
    EXPECT_EQ(undo.redoActionName(), QStringLiteral("Flag"));
}

TEST_F(UndoToastModel, ANewerNoticeReplacesTheOlderAtOnce) {
    const quint64 before = actions.newestUndoStep();
    actions.perform(Mutation::SetFlagged{{"a"}, true}, QStringLiteral("Flag"));
    actions.showUndoToast(QStringLiteral("Flag"), before);
    const QUuid first = actions.undoToast()->id;
    actions.showUndoToast(QStringLiteral("Flag"), before);
    EXPECT_NE(actions.undoToast()->id, first);
    // The counter is created after both notices, so it counts only the repeat. Setting an equal
    // notice must send no signal.
    test::SignalCount spy(&actions, &WorkspaceActions::undoToastChanged);
    actions.setUndoToast(actions.undoToast());
    EXPECT_EQ(spy.count(), 0);
}

// The toast's Undo must never take back a change it does not name.
TEST_F(UndoToastModel, ItHidesOnceItsStepIsNoLongerTheNewest) {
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
             f.actions.perform(Mutation::SetFlagged{{"c"}, true}, QStringLiteral("Flag"));
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        undo.removeAllActions();
        // Gives each case the same start: an emptied undo stack and both flags off.
        actions.perform(Mutation::SetFlagged{{"a", "c"}, false}, QStringLiteral("Unflag"));
        const quint64 before = actions.newestUndoStep();
        actions.perform(Mutation::SetFlagged{{"a"}, true}, QStringLiteral("Flag"));
        actions.showUndoToast(QStringLiteral("Flag"), before);
        ASSERT_TRUE(actions.undoToast());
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
    // The step passed in is already the newest, as after a command that wrote nothing, so there is
    // nothing for a notice to undo.
    actions.showUndoToast(QStringLiteral("Nothing"), flagged);
    EXPECT_FALSE(actions.undoToast());
    actions.undoFromToast();
    EXPECT_EQ(actions.newestUndoStep(), flagged);

    handler.setUndoManager(nullptr);
    const quint64 before = actions.newestUndoStep();
    actions.perform(Mutation::SetFlagged{{"a"}, true}, QStringLiteral("Flag"));
    actions.showUndoToast(QStringLiteral("Flag"), before);
    EXPECT_FALSE(actions.undoToast());
}

TEST_F(UndoToastModel, AFollowUpNeedsItsTitleToShow) {
    UndoToastMessage toast;
    toast.followUp = ToastFollowUp::applyToFuture(ID<TaskItem>("a"), {});
    // A follow-up without a title would have nothing to label its button, so it stays hidden until
    // the text is set.
    EXPECT_FALSE(toast.showsFollowUp());
    toast.followUpTitle = QStringLiteral("Apply to future");
    EXPECT_TRUE(toast.showsFollowUp());
}

} // namespace
} // namespace vorlenk::test
