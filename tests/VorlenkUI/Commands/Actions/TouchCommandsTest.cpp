/*
 * Drives the touch commands against a live workspace and checks what swipes, bulk actions, sheet
 * moves and row drags leave in the navigation, the undo history, the toast and the store. Undo
 * names and toasts are read straight after the call, while task fields reach the store later and
 * are polled with waitUntil. The tables run their cases on one fixture, so a case that writes is
 * undone before the next one starts.
 */
#include "VorlenkUI/Commands/Actions/TouchCommands.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/ListModel/ListModel.h"

namespace vorlenk::test {
namespace {

// Adds area home with project ph ("House"), and done, a completed Inbox task.
class Touch : public CommandsFixture {
public:
    // The base rows go in first, so done ranks behind them and the Inbox reads a, b, c, done, the
    // order the drag cases count on.
    void seed() override {
        CommandsFixture::seed();
        putArea("home", "Home");
        putProject("ph", "House", ID<Area>("home"));
        put(with("done", [](TaskItem& t) {
            t.isInInbox = true, t.isCompleted = true, t.completion = 1, t.completedAt = at(2024, 5, 31);
        }));
    }

    std::optional<QString> toastName() {
        return actions.undoToast() ? std::optional(actions.undoToast()->actionName) : std::nullopt;
    }
};

// b is selected while the swipes name a or c, so a command that fell back to the selection would
// hit the wrong row and fail here.
TEST_F(Touch, SwipesActOnTheirRowAlone) {
    // In one column the tags popover is open when the swipe returns and is anchored as a sheet; in
    // two columns it comes later, at the row.
    navigation.oneColumn = true;
    navigation.selected = taskIdSet({"b"});

    actions.touch().performSwipe(SwipeAction::flag, ID<TaskItem>("a"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Flag"));
    ASSERT_TRUE(waitUntil([&] { return stored("a").isFlagged; }));

    actions.touch().performSwipe(SwipeAction::move, ID<TaskItem>("a"));
    EXPECT_EQ(navigation.presentationStore.moveSheetTargets(),
              std::optional(MoveSheetTargets{taskIdList({"a"})}));

    actions.touch().performSwipe(SwipeAction::open, ID<TaskItem>("c"));
    EXPECT_EQ(navigation.taskView, std::optional(ID<TaskItem>("c")));
    EXPECT_EQ(navigation.taskViewOrigin, std::optional(TaskViewOrigin{AppView::lists, std::nullopt}));

    actions.touch().performSwipe(SwipeAction::dates, ID<TaskItem>("c"));
    EXPECT_EQ(navigation.presentationStore.datesSheetTarget(),
              std::optional(DatesSheetTarget{ID<TaskItem>("c")}));

    actions.touch().performSwipe(SwipeAction::tags, ID<TaskItem>("c"));
    ASSERT_TRUE(navigation.presentationStore.activePopover());
    EXPECT_EQ(navigation.presentationStore.activePopover()->kind, EditorPopover::Kind::tags);
    EXPECT_EQ(navigation.presentationStore.activePopover()->anchor, EditorPopover::Anchor::sheet);
    EXPECT_EQ(navigation.presentationStore.activePopover()->targetIds, taskIdList({"c"}));

    // The swiped row goes to the Trash; the selection and the explicit targets stay as they were.
    actions.touch().performSwipe(SwipeAction::trash, ID<TaskItem>("c"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
    EXPECT_EQ(navigation.selected, taskIdSet({"b"}));
    EXPECT_FALSE(actions.targetOverride());
    EXPECT_TRUE(waitUntil([&] { return !store.task(ID<TaskItem>("c")); }));
}

TEST_F(Touch, InTwoColumnsASwipesPopoverWaitsForTheSwipeToSettle) {
    actions.touch().performSwipe(SwipeAction::tags, ID<TaskItem>("a"));
    // This check must come directly after the swipe, before any wait lets events run, because it
    // proves that the popover is deferred.
    EXPECT_FALSE(navigation.presentationStore.activePopover());
    ASSERT_TRUE(waitUntil([&] { return navigation.presentationStore.activePopover().has_value(); }));
    EXPECT_EQ(navigation.presentationStore.activePopover()->anchor, EditorPopover::Anchor::row);
}

struct BulkCase {
    const char* name;
    std::vector<ID<TaskItem>> targets;
    BulkAction action;
    QString undoName;
    // The toast on touch surfaces; none when nothing was written.
    std::optional<QString> toast;
    // Takes the fixture so that each poll reads the store afresh.
    std::function<bool(Touch&)> applied;
};

TEST_F(Touch, BulkCompleteAndFlagAreOneNamedStep) {
    actions.setUsesTouchSurfaces(true);
    // Builds a predicate that holds when each listed task passes. ids and holds are captured by
    // value because the predicate outlives this call; holds is a plain function pointer, so the
    // lambdas passed in cannot capture.
    const auto all = [](std::vector<const char*> ids, bool (*holds)(const TaskItem&)) {
        return [ids, holds](Touch& t) {
            return std::ranges::all_of(ids, [&](const char* id) { return holds(t.stored(id)); });
        };
    };
    // Both actions toggle the target list as a whole: one task that lacks the state sets it on all
    // of them, and it is cleared when they all have it. With a, c and done, the open tasks make it
    // complete, and the name still counts three; done alone is reopened. b alone loses its flag,
    // whereas a and b both end flagged.
    const std::vector<BulkCase> cases{
        {"complete two open and one done", taskIdList({"a", "c", "done"}), BulkAction::complete,
         QStringLiteral("Complete 3 Tasks"), QStringLiteral("Complete 3 Tasks"),
         all({"a", "c", "done"}, [](const TaskItem& t) { return t.isCompleted; })},
        {"complete all done reopens them", taskIdList({"done"}), BulkAction::complete,
         QStringLiteral("Complete"), QStringLiteral("Complete"),
         all({"done"}, [](const TaskItem& t) { return !t.isCompleted; })},
        {"flag all flagged unflags them", taskIdList({"b"}), BulkAction::flag, QStringLiteral("Flag 1 Task"),
         QStringLiteral("Flag 1 Task"), all({"b"}, [](const TaskItem& t) { return !t.isFlagged; })},
        {"flag a mix flags them all", taskIdList({"a", "b"}), BulkAction::flag,
         QStringLiteral("Flag 2 Tasks"), QStringLiteral("Flag 2 Tasks"),
         all({"a", "b"}, [](const TaskItem& t) { return t.isFlagged; })},
    };
    for (const BulkCase& c : cases) {
        SCOPED_TRACE(c.name);
        actions.setUndoToast(std::nullopt);
        // Serials identify steps and do not count them, so finding this one on top again after a
        // single undo proves that one step was made.
        const quint64 step = undo.undoStepSerial();
        actions.touch().withTargets(c.targets, [&] { actions.touch().performBulk(c.action); });
        EXPECT_EQ(undo.undoActionName(), c.undoName);
        EXPECT_EQ(toastName(), c.toast);
        ASSERT_TRUE(waitUntil([&] { return c.applied(*this); }));
        // One step, and the toast's Undo takes it back.
        actions.undoFromToast();
        EXPECT_EQ(undo.undoStepSerial(), step);
        ASSERT_TRUE(waitUntil([&] { return !stored("a").isCompleted && stored("done").isCompleted; }));
    }

    // Open subtasks are asked about first: no step, no toast.
    actions.setUndoToast(std::nullopt);
    const quint64 step = undo.undoStepSerial();
    // par is seeded with the open subtasks s1 and s2, which is what brings up the dialog.
    actions.touch().withTargets(taskIdList({"par"}),
                                [&] { actions.touch().performBulk(BulkAction::complete); });
    EXPECT_EQ(undo.undoStepSerial(), step);
    EXPECT_TRUE(navigation.presentationStore.pendingDialog());
    EXPECT_FALSE(actions.undoToast());
}

TEST_F(Touch, BulkActionsWithoutTargetsDoNothing) {
    for (const BulkAction action : allBulkActions) {
        SCOPED_TRACE(toRaw(action).toStdString());
        // Cleared on each pass so that no action can find targets left by the one before.
        navigation.selected.clear();
        const quint64 step = undo.undoStepSerial();
        actions.touch().performBulk(action);
        EXPECT_EQ(undo.undoStepSerial(), step);
        EXPECT_FALSE(navigation.presentationStore.activePopover());
        EXPECT_FALSE(navigation.presentationStore.moveSheetTargets());
        EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    }
    // With targets, the popovers open as sheets and the move sheet takes them all.
    navigation.selected = taskIdSet({"a", "c"});
    // Unlike a tags swipe in two columns, a bulk popover is open as soon as the call returns and
    // uses the sheet anchor, though this test does not set oneColumn.
    actions.touch().performBulk(BulkAction::when);
    ASSERT_TRUE(navigation.presentationStore.activePopover());
    EXPECT_EQ(navigation.presentationStore.activePopover()->anchor, EditorPopover::Anchor::sheet);
    actions.touch().performBulk(BulkAction::move);
    EXPECT_EQ(navigation.presentationStore.moveSheetTargets(),
              std::optional(MoveSheetTargets{taskIdList({"a", "c"})}));
}

// One move from the sheet. Upcoming cannot finish without a date, so it shows no toast, keeps
// selection mode on and opens a popover; the other destinations move at once and end selection
// mode.
struct MoveCase {
    const char* name;
    std::vector<ID<TaskItem>> ids;
    TouchCommands::MoveDestinationKind destination;
    std::optional<QString> toast;
    bool staysSelecting;
    bool asksForDate;
};

TEST_F(Touch, MovingFromTheSheet) {
    actions.setUsesTouchSurfaces(true);
    // The toast counts the ids passed in, not the selection: a and c are selected in every case,
    // yet moving just a gives "Moved task to House". It uses the name of the destination, House
    // for ph.
    const std::vector<MoveCase> cases{
        {"two to Upcoming ask for a date", taskIdList({"a", "c"}), GtdList::upcoming, std::nullopt, true,
         true},
        // The sheet's moves are confirmed as every other way of moving is.
        {"two to Anytime", taskIdList({"a", "c"}), GtdList::anytime,
         QStringLiteral("Moved 2 tasks to Anytime"), false, false},
        {"one to a project", taskIdList({"a"}), ID<Project>("ph"), QStringLiteral("Moved task to House"),
         false, false},
        {"two to an area", taskIdList({"a", "c"}), ID<Area>("home"), QStringLiteral("Moved 2 tasks to Home"),
         false, false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, since a move may end selection mode or leave a popover open. The
        // sheet gets targets here so that finding none after the move proves that move closed it.
        navigation.selecting = true;
        navigation.selected = taskIdSet({"a", "c"});
        navigation.presentationStore.setMoveSheetTargets(MoveSheetTargets{c.ids});
        navigation.presentationStore.setActivePopover(std::nullopt);
        actions.setUndoToast(std::nullopt);
        actions.touch().move(c.ids, c.destination);
        EXPECT_FALSE(navigation.presentationStore.moveSheetTargets());
        EXPECT_EQ(toastName(), c.toast);
        EXPECT_EQ(navigation.selecting, c.staysSelecting);
        EXPECT_EQ(navigation.presentationStore.activePopover().has_value(), c.asksForDate);
        if (c.asksForDate) {
            EXPECT_EQ(navigation.presentationStore.activePopover()->anchor, EditorPopover::Anchor::sheet);
        } else {
            undo.undo();
        }
        // The next case needs a back in the Inbox with no project or area. After Upcoming this
        // holds because nothing was moved.
        ASSERT_TRUE(waitUntil(
            [&] { return stored("a").isInInbox && !stored("a").projectId && !stored("a").areaId; }));
    }
}

// from is a row index and to is the gap to drop into, both counted before the row is taken out; a
// negative to means the end of the section. In a, b, c, done, moving 0 to 1 leaves a where it was,
// and moving 2 to 0 gives c, a, b, done.
struct RowsCase {
    const char* name;
    SidebarItem page;
    qsizetype from;
    qsizetype to;
    // None: nothing moves.
    std::optional<QStringList> order;
    // Must be set whenever order is, because the test then dereferences it.
    std::optional<QString> undoName;
};

TEST_F(Touch, DraggingARowWithinItsSection) {
    const SidebarItem inbox = SidebarItem::list(GtdList::inbox);
    const SidebarItem project = SidebarItem::project(ID<Project>("p"));
    // The project page lists p1, p2, par, s1, s2, so index 4 is s2. Gap 3 lies before its sibling
    // s1 and gives s2, s1; gap 0 lies outside the subtasks of par, and the drop does nothing.
    const std::vector<RowsCase> cases{
        {"onto its own place", inbox, 0, 0, std::nullopt, std::nullopt},
        {"just below itself", inbox, 0, 1, std::nullopt, std::nullopt},
        {"to the very end", inbox, 0, -1, QStringList{"b", "c", "done", "a"}, QStringLiteral("Move")},
        {"to the top", inbox, 2, 0, QStringList{"c", "a", "b", "done"}, QStringLiteral("Move")},
        {"a subtask among its siblings", project, 4, 3, QStringList{"s2", "s1"},
         QStringLiteral("Make Subtask")},
        {"a subtask among rows of other parents", project, 4, 0, std::nullopt, std::nullopt},
    };
    for (const RowsCase& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.selections.clear();
        navigation.select(c.page);
        const ListModel model = actions.pages().listModel();
        ASSERT_FALSE(model.sections.empty());
        const std::vector<ListRow>& rows = model.sections.front().rows;
        const qsizetype to = c.to < 0 ? qsizetype(rows.size()) : c.to;
        const quint64 step = undo.undoStepSerial();
        // Rises by one with a drop that moves something and stays put otherwise.
        const qint64 drops = actions.dropFeedback();
        actions.touch().moveRows(rows, {c.from}, to);
        if (!c.order) {
            EXPECT_EQ(undo.undoStepSerial(), step);
            EXPECT_EQ(actions.dropFeedback(), drops);
            continue;
        }
        EXPECT_EQ(undo.undoActionName(), *c.undoName);
        EXPECT_EQ(actions.dropFeedback(), drops + 1);
        // Subtasks are read from par directly, because the project page mixes them with other
        // rows.
        const auto ordered = [&] {
            const QStringList shown = c.page == inbox ? idsOf(actions.pages().listModel().tasks())
                                                      : idsOf(store.subtasks(ID<TaskItem>("par")));
            return shown == *c.order;
        };
        ASSERT_TRUE(waitUntil(ordered));
        undo.undo();
        // The indexes of the next case assume the seeded order, so the undo has to show in the
        // store first.
        ASSERT_TRUE(waitUntil([&] { return !ordered(); }));
    }
}

// A row stands for the whole selection only in selection mode and if it is selected itself. With a
// and c selected, a gives just a while the mode is off; once it is on, c gives a and c, but b
// gives b alone.
TEST_F(Touch, RowTargetsAndAddingFromTheShell) {
    navigation.selected = taskIdSet({"c", "a"});
    EXPECT_EQ(actions.touch().rowActionTargets(ID<TaskItem>("a")), taskIdList({"a"}));
    navigation.selecting = true;
    EXPECT_EQ(actions.touch().rowActionTargets(ID<TaskItem>("c")), taskIdList({"a", "c"}));
    EXPECT_EQ(actions.touch().rowActionTargets(ID<TaskItem>("b")), taskIdList({"b"}));
    navigation.selecting = false;

    struct Case {
        AppView view;
        bool hasItem;
        bool canAdd;
    };
    // Lists can take a new task with no item selected, while Tags needs a tag first. Forecast and
    // Logbook refuse.
    for (const Case& c : std::vector<Case>{{AppView::lists, false, true},
                                           {AppView::tags, false, false},
                                           {AppView::tags, true, true},
                                           {AppView::forecast, false, false},
                                           {AppView::logbook, false, false}}) {
        SCOPED_TRACE(toRaw(c.view).toStdString());
        navigation.view = c.view;
        navigation.selections.clear();
        if (c.hasItem)
            navigation.select(SidebarItem::tag(ID<Tag>("t")));
        EXPECT_EQ(actions.touch().canAddInPlace(), c.canAdd);
    }
    // From the Logbook the new task goes to the Inbox.
    navigation.view = AppView::logbook;
    actions.touch().addFromTouchShell();
    EXPECT_EQ(navigation.currentItem(), SidebarItem::list(GtdList::inbox));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Task"));
}

} // namespace
} // namespace vorlenk::test
