/*
 * Checks the touch controls: the select mode button and its placeholder, row swipe actions, the
 * bulk action bar, the popover shown as a sheet, and the switch of the command layer to touch. The
 * first three tests use values and a model alone. The others share one navigation store and one
 * command layer from the fixture: a test changes the selection, the open editor or the popover
 * there, presses a control, and reads the effect back from navigation, the presentation store or
 * the task store. Signal counters are attached before the changes they are meant to count.
 */
#include "VorlenkUI/Interactions/Touch/BulkActionButton.h"
#include "VorlenkUI/Interactions/Touch/SelectModeButton.h"
#include "VorlenkUI/Interactions/Touch/SelectModePlaceholder.h"
#include "VorlenkUI/Interactions/Touch/SwipeActions.h"
#include "VorlenkUI/Interactions/Touch/TaskViewModel.h"
#include "VorlenkUI/Interactions/Touch/TouchShellSurfaces.h"
#include "VorlenkUI/Trash/TrashFixture.h"
#include "support/SignalCount.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

TEST(SelectModeLabel, SaysDoneWhileSelectingAndShowsTheHandOtherwise) {
    // The three fields differ between the modes: while selecting there is a title without a
    // symbol, at rest a title with one, and the last flag is true only at rest.
    EXPECT_EQ(SelectModeLabel::make(true), (SelectModeLabel{QStringLiteral("Done"), std::nullopt, false}));
    EXPECT_EQ(SelectModeLabel::make(false),
              (SelectModeLabel{QStringLiteral("Select"), QStringLiteral("hand.tap"), true}));
    // The placeholder takes the room of the button at rest, unseen and unheard.
    EXPECT_EQ(SelectModePlaceholder::label(), SelectModeLabel::make(false));
    EXPECT_FALSE(SelectModePlaceholder::isAccessibilityElement);
}

TEST(SwipeActions, EachRowKindOffersItsActionsInOrder) {
    using A = SwipeAction;
    using Kind = SwipeActions::RowKind;
    const struct {
        Kind kind;
        std::vector<A> leading;
        std::vector<A> trailing;
    } cases[] = {
        {Kind::task, {A::flag, A::tags, A::move}, {A::open, A::dates, A::trash}},
        {Kind::subtask, {A::flag, A::tags, A::move}, {A::dates, A::trash}},
        {Kind::header, {}, {A::trash}},
    };
    for (const auto& c : cases) {
        // The kind is cast to a number so that the trace can print it.
        SCOPED_TRACE(int(c.kind));
        EXPECT_EQ(SwipeActions::leading(c.kind), c.leading);
        EXPECT_EQ(SwipeActions::trailing(c.kind), c.trailing);
        // The full list is the leading actions followed by the trailing ones. A header has no
        // leading actions, so its list is trash alone.
        std::vector<A> all = c.leading;
        all.insert(all.end(), c.trailing.begin(), c.trailing.end());
        EXPECT_EQ(SwipeActions::all(c.kind), all);
    }
}

TEST(TaskViewModel, TheEditAlwaysNotifiesAndTheQuestionOnlyWhenItChanges) {
    TaskEdit edit;
    edit.taskId = ID<TaskItem>("t");
    TaskViewModel model(edit);
    SignalCount edits(&model, &TaskViewModel::editChanged);
    SignalCount questions(&model, &TaskViewModel::scopeQuestionChanged);
    EXPECT_EQ(model.edit().taskId, ID<TaskItem>("t"));
    EXPECT_FALSE(model.scopeQuestion());

    // The same edit is stored again and still signals, unlike the question below, which is
    // compared with the current one first.
    model.setEdit(edit);
    EXPECT_EQ(edits.count(), 1);
    const DateScopeEdit question{ID<TaskItem>("t"), FieldChange<DayDate>::set(DayDate{2024, 6, 3})};
    model.setScopeQuestion(question);
    // The second, equal question must not signal, so the count stays at 1. Clearing it later is a
    // change again and makes it 2.
    model.setScopeQuestion(question);
    EXPECT_EQ(model.scopeQuestion(), question);
    EXPECT_EQ(questions.count(), 1);
    model.setScopeQuestion(std::nullopt);
    EXPECT_EQ(questions.count(), 2);
}

// Inbox tasks a and b over the window's real navigation and command layer.
class TouchSurfaces : public TrashFixture {
public:
    const ID<TaskItem> a{"a"};
    const ID<TaskItem> b{"b"};

    void seed() override {
        for (const char* id : {"a", "b"}) {
            TaskItem t = task(id);
            t.isInInbox = true;
            put(t);
        }
    }

    // Builds a popover that differs between cases in its anchor alone, so the anchor is what
    // decides whether the sheet shows it.
    static EditorPopover popover(EditorPopover::Anchor anchor) {
        EditorPopover opened;
        opened.kind = EditorPopover::Kind::when;
        opened.anchorTaskId = ID<TaskItem>("a");
        opened.targetIds = {ID<TaskItem>("a")};
        opened.anchor = anchor;
        return opened;
    }
};

TEST_F(TouchSurfaces, BulkButtonsNameTheirActionAndActOnlyOnASelection) {
    const struct {
        BulkAction action;
        const char* title;
        const char* symbol;
        const char* identifier;
    } cases[] = {
        {BulkAction::complete, "Complete", "checkmark.circle", "bulk-complete"},
        {BulkAction::when, "When", "calendar", "bulk-when"},
        {BulkAction::move, "Move\u2026", "folder", "bulk-move"},
        {BulkAction::tags, "Tags", "tag", "bulk-tags"},
        {BulkAction::flag, "Flag", "flag", "bulk-flag"},
        {BulkAction::trash, "Trash", "trash", "bulk-trash"},
    };
    for (const auto& c : cases) {
        // Title, symbol and identifier depend on the action alone: nothing is selected yet, and
        // they are complete all the same.
        const BulkActionButton button(c.action, actions.touch(), navigation);
        EXPECT_EQ(button.title(), QString::fromUtf8(c.title));
        EXPECT_EQ(button.symbolName(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(button.identifier(), QString::fromUtf8(c.identifier));
    }

    BulkActionButton flag(BulkAction::flag, actions.touch(), navigation);
    BulkActionButton move(BulkAction::move, actions.touch(), navigation);
    // Counting starts before the editor is opened, so the single signal expected later also shows
    // that opening and closing the editor does not enable the button.
    SignalCount enabling(&flag, &BulkActionButton::enabledChanged);
    // The open editor's task would be a target of the command, but the bar waits for a selection.
    navigation.setExpandedTaskId(a);
    EXPECT_FALSE(flag.enabled());
    flag.press();
    move.press();
    // Gives the presses time to reach the store. Without the wait, a flag set by mistake could
    // arrive after the check and go unnoticed.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_FALSE(store.task(a)->isFlagged);
    EXPECT_FALSE(navigation.presentation().moveSheetTargets());

    navigation.setExpandedTaskId(std::nullopt);
    navigation.setSelectedTaskIds({a, b});
    // Repeating the selection, even in another order, leaves the button enabled. Of the three
    // calls the first alone changes its state, hence one signal.
    navigation.setSelectedTaskIds({a, b});
    navigation.setSelectedTaskIds({b, a});
    EXPECT_TRUE(flag.enabled());
    EXPECT_EQ(enabling.count(), 1);
    published([&] { flag.press(); });
    EXPECT_TRUE(store.task(a)->isFlagged);
    EXPECT_TRUE(store.task(b)->isFlagged);
    move.press();
    ASSERT_TRUE(navigation.presentation().moveSheetTargets());
    const std::vector<ID<TaskItem>>& targets = navigation.presentation().moveSheetTargets()->taskIds;
    // Compared as sets, because the order of the targets is not part of what is promised here.
    EXPECT_EQ(QSet<ID<TaskItem>>(targets.begin(), targets.end()), (QSet<ID<TaskItem>>{a, b}));

    // Emptying the selection disables the button again, which is the second signal.
    navigation.setSelectedTaskIds({});
    EXPECT_FALSE(flag.enabled());
    EXPECT_EQ(enabling.count(), 2);
}

TEST_F(TouchSurfaces, TheSelectModeButtonTogglesTheModeAndClosesTheEditorOnTheWayIn) {
    SelectModeButton button(navigation, navigation);
    SignalCount labels(&button, &SelectModeButton::labelChanged);
    EXPECT_EQ(SelectModeButton::identifier(), QStringLiteral("select-mode"));
    EXPECT_EQ(button.label(), SelectModeLabel::make(false));

    // An editor is opened first, so that entering the mode has something to close.
    navigation.setExpandedTaskId(a);
    button.press();
    EXPECT_TRUE(navigation.isSelecting());
    EXPECT_EQ(navigation.expandedTaskId(), std::nullopt);
    EXPECT_EQ(button.label(), SelectModeLabel::make(true));

    navigation.setSelectedTaskIds({b});
    button.press();
    EXPECT_FALSE(navigation.isSelecting());
    EXPECT_TRUE(navigation.selectedTaskIds().isEmpty()) << "leaving the mode drops its selection";
    EXPECT_EQ(button.label(), SelectModeLabel::make(false));
    // One label change on the way in and one on the way out. Selecting b in between adds none.
    EXPECT_EQ(labels.count(), 2);
}

TEST_F(TouchSurfaces, ThePopoverSheetShowsAndClosesOnlySheetAnchoredPopovers) {
    using Anchor = EditorPopover::Anchor;
    TouchShellSurfaces surfaces(actions, navigation);
    PresentationStore& presentation = navigation.presentation();
    const struct {
        const char* name;
        std::optional<EditorPopover> active;
        bool shownAsSheet;
    } cases[] = {
        {"none", std::nullopt, false},
        {"beside a row", popover(Anchor::row), false},
        {"from a gutter button", popover(Anchor::gutterButton), false},
        {"as a sheet", popover(Anchor::sheet), true},
    };
    // Each case goes through read, write and clear. A row popover reads as nullopt and survives
    // both the write and the clear. The sheet popover is read back, stays in place on the write,
    // and is gone after the clear. As that case comes last, no popover is open when the loop ends.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presentation.setActivePopover(c.active);
        EXPECT_EQ(surfaces.sheetPopover(), c.shownAsSheet ? c.active : std::nullopt);
        // Writing a popover through the sheet opens nothing and replaces nothing.
        surfaces.setSheetPopover(popover(Anchor::sheet));
        EXPECT_EQ(presentation.activePopover(), c.active);
        // Closing the sheet closes only what it showed.
        surfaces.setSheetPopover(std::nullopt);
        EXPECT_EQ(presentation.activePopover(), c.shownAsSheet ? std::nullopt : c.active);
    }

    // The bar's When opens the popover for the selection, re-anchored so the sheet shows it.
    SignalCount sheets(&surfaces, &TouchShellSurfaces::sheetPopoverChanged);
    // Nothing is open at this point, so the popover found below can only come from the press.
    navigation.setSelectedTaskIds({a});
    BulkActionButton(BulkAction::when, actions.touch(), navigation).press();
    ASSERT_TRUE(surfaces.sheetPopover());
    EXPECT_EQ(surfaces.sheetPopover()->kind, EditorPopover::Kind::when);
    // The popover's targets are the selected tasks, here a alone.
    EXPECT_EQ(surfaces.sheetPopover()->targetIds, std::vector<ID<TaskItem>>{a});
    EXPECT_GE(sheets.count(), 1);
}

TEST_F(TouchSurfaces, AppearingSwitchesTheCommandLayerToTouchForGood) {
    TouchShellSurfaces surfaces(actions, navigation);
    SignalCount switches(&actions, &WorkspaceActions::usesTouchSurfacesChanged);
    EXPECT_FALSE(actions.usesTouchSurfaces());
    surfaces.appear();
    // Appearing a second time changes nothing, so the switch is signalled once.
    surfaces.appear();
    EXPECT_TRUE(actions.usesTouchSurfaces());
    EXPECT_EQ(switches.count(), 1);

    // Under the touch shell a bulk flag offers its undo.
    navigation.setSelectedTaskIds({a});
    // The undo toast is looked for after a real change: a is not flagged in the seed, so the press
    // makes a step that can be undone.
    published([&] { BulkActionButton(BulkAction::flag, actions.touch(), navigation).press(); });
    ASSERT_TRUE(actions.undoToast());
    EXPECT_TRUE(actions.undoToast()->showsUndo);
}

} // namespace
} // namespace vorlenk::test
