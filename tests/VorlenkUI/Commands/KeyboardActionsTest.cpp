/*
 * Drives the keyboard commands and row clicks against a seeded store and checks which rows,
 * sidebar entries, views and dialogs they lead to. An action goes through performVimAction,
 * moveSelection, selectAll or clickRow; its target depends on the view, the focused column and the
 * selection held in navigation. Review and Logbook rows come from the Pages stub instead, which
 * also records what was asked of it. State carries over between steps inside a test, above all the
 * selection anchor and the focused column, so the order of the calls is part of what is tested.
 */
#include "VorlenkCore/ReadModel/Trash/TrashRow.h"
#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/Commands/KeyboardStores.h"
#include "VorlenkUI/Navigation/Keys/SelectionStep.h"
#include "VorlenkUI/Navigation/Keys/VimAction.h"
#include "VorlenkUI/Navigation/SidebarOrder.h"

namespace vorlenk::test {
namespace {

// The page stores a window hands the Vim keys: a Review page listing the projects given, a Logbook page
// with the rows given, and a count of the times quick find was asked for.
class Pages : public KeyboardStores {
public:
    // The tests write these fields directly to set up a page, then read them back to see what the
    // keys did.
    QList<ID<Project>> review;
    std::optional<ID<Project>> reviewSelected;
    QList<QString> logbookRows;
    QSet<QString> logbookSelected;
    // Only counted. The stub deletes nothing, so a test can tell that the page was asked without a
    // confirmation getting in the way.
    int deleteRequests = 0;
    int quickFinds = 0;

    QList<ID<Project>> reviewProjectIds() const override { return review; }
    std::optional<ID<Project>> reviewSelectedProjectId() const override { return reviewSelected; }
    QList<QString> logbookRowIds() const override { return logbookRows; }
    QSet<QString> logbookSelectedRowIds() const override { return logbookSelected; }
    // Keeps what the keys selected, so the next step in the Logbook starts from the row the last
    // one reached.
    void setLogbookSelectedRowIds(QSet<QString> ids) override { logbookSelected = std::move(ids); }
    void requestLogbookDelete() override { ++deleteRequests; }
    void presentQuickFind() override { ++quickFinds; }
};

// Adds areas home and work (in that order), project e ("Empty") without tasks, trashed tasks x1 and x2,
// tag tg and collection co.
class Keyboard : public CommandsFixture {
public:
    // Builds on the base seed. The areas are put a second time after their order is set, because
    // the change is made to a local copy; the ranks put home before work, which the area ordinals
    // rely on. x1 is trashed a day after x2, so it comes first in a Trash sorted newest first.
    void seed() override {
        CommandsFixture::seed();
        Area home = putArea("home", "Home");
        home.order = rank("0|a");
        put(home);
        Area work = putArea("work", "Work");
        work.order = rank("0|b");
        put(work);
        putProject("e", "Empty");
        for (const TaskItem& t : {
                 with("x1",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isTrashed = true, t.rare.edit().trashedAt = at(2024, 5, 31);
                      }),
                 with("x2",
                      [](TaskItem& t) {
                          t.isInInbox = true, t.isTrashed = true, t.rare.edit().trashedAt = at(2024, 5, 30);
                      }),
             })
            put(t);
        Tag tag;
        tag.id = ID<Tag>("tg");
        tag.name = QStringLiteral("Calls");
        tag.createdAt = tag.updatedAt = at(2024, 1, 1);
        put(tag);
        TaskCollection collection;
        collection.id = ID<TaskCollection>("co");
        collection.name = QStringLiteral("Errands");
        collection.createdAt = collection.updatedAt = at(2024, 1, 1);
        put(collection);
    }

    // Hands the stub over with the action, so that the same call works in views that read their
    // rows from it.
    void run(VimAction action) { actions.keyboard().performVimAction(action, pages); }

    Pages pages;
};

using Kind = VimAction::Kind;

// The rows selected before one key, and the whole selection expected after it.
struct StepCase {
    const char* name;
    QStringList selected;
    Kind kind;
    QStringList after;
};

// A step from several selected rows leaves from the edge it moves towards: next counts from the
// last selected row, so a and b lead to c, and previous counts from the first, so b and c lead to
// a. With nothing selected, next enters at the top and previous at the bottom.
TEST_F(Keyboard, SteppingThroughTheRowsOfAListNeverWraps) {
    const std::vector<StepCase> cases{
        {"next with nothing selected: the first row", {}, Kind::selectNext, {"a"}},
        {"previous with nothing selected: the last row", {}, Kind::selectPrevious, {"c"}},
        {"next on the last row stays", {"c"}, Kind::selectNext, {"c"}},
        {"previous on the first row stays", {"a"}, Kind::selectPrevious, {"a"}},
        {"next after several: the row after the last one", {"a", "b"}, Kind::selectNext, {"c"}},
        {"previous before several: the row before the first one", {"b", "c"}, Kind::selectPrevious, {"a"}},
        {"first", {"b"}, Kind::selectFirst, {"a"}},
        {"last", {"a"}, Kind::selectLast, {"c"}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.selected = taskIdSet(c.selected);
        run(VimAction::plain(c.kind));
        EXPECT_EQ(navigation.selected, taskIdSet(c.after));
    }

    // A project page: subtask rows count, the folded project group of another page does not matter.
    navigation.select(SidebarItem::project(ID<Project>("p")));
    navigation.selected = taskIdSet({"par"});
    run(VimAction::plain(Kind::selectNext));
    EXPECT_EQ(navigation.selected, taskIdSet({"s1"}));
}

// The list keys of both schemes: plain steps of any length stop at either end, Shift grows the selection
// from where it was anchored and shrinks it on the way back, as in any desktop list.
TEST_F(Keyboard, TheListKeysStepByPagesAndExtendTheSelectionFromItsAnchor) {
    // The three values of a step are how far to go, whether to jump to an end, and whether to
    // extend the selection. In a jump the number picks the end: 0 for the first row, 1 for the
    // last.
    struct Step {
        SelectionStep step;
        QStringList after;
    };
    // The steps of a case run on from one another, so the anchor has to survive between them.
    // Starting at b, shift down twice gives b and c, then one step up leaves b and the next gives
    // a and b, with b as the anchor throughout. A selection of a and b made elsewhere is anchored
    // at b when extended upwards: the moving end a cannot go higher, and the step down then brings
    // it to b alone. The plain step up from b and c leaves from b, its first row, and so lands on
    // a.
    const struct {
        const char* name;
        QStringList selected;
        std::vector<Step> steps;
    } cases[] = {
        {"a page down stops at the last row",
         {"a"},
         {{{2, false, false}, {"c"}}, {{2, false, false}, {"c"}}}},
        {"a page up from nothing: the last row", {}, {{{-2, false, false}, {"c"}}}},
        {"shift down grows, shift up shrinks back past the anchor",
         {"b"},
         {{{1, false, true}, {"b", "c"}},
          {{1, false, true}, {"b", "c"}},
          {{-1, false, true}, {"b"}},
          {{-1, false, true}, {"a", "b"}}}},
        {"shift from nothing selects the row the step lands on", {}, {{{1, false, true}, {"a"}}}},
        {"shift home and shift end reach the ends from the anchor",
         {"b"},
         {{{0, true, true}, {"a", "b"}}, {{1, true, true}, {"b", "c"}}}},
        {"a selection made elsewhere is anchored at its far end",
         {"a", "b"},
         {{{-1, false, true}, {"a", "b"}}, {{1, false, true}, {"b"}}}},
        {"a plain step after an extension selects one row",
         {"b"},
         {{{1, false, true}, {"b", "c"}}, {{-1, false, false}, {"a"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight to navigation and not through the commands, so the command has to
        // notice that its remembered anchor belongs to another selection.
        navigation.selected = taskIdSet(c.selected);
        for (const Step& step : c.steps) {
            actions.keyboard().moveSelection(step.step, pages);
            EXPECT_EQ(navigation.selected, taskIdSet(step.after));
        }
    }
}

// Clicks on the rows of a list: Ctrl toggles one row, Shift selects from the anchor the last plain or Ctrl
// click (or the keys) left, Ctrl+Shift adds that range, as in any desktop list.
TEST_F(Keyboard, ClicksSelectOneRowToggleItOrSelectTheRangeFromTheAnchor) {
    // Translated below into the two flags clickRow takes; ctrlShift sets both.
    enum Mod { plain, ctrl, shift, ctrlShift };
    struct Click {
        const char* row;
        Mod mod;
        QStringList after;
    };
    // Ctrl moves the anchor even when it deselects: after a is taken out, shift on e selects from
    // a to e and replaces the earlier c. With Ctrl+Shift the range is added instead, so a stays
    // beside c to e and b stays out. A selection of b and c made elsewhere is anchored at b. Shift
    // on z, which is not among the rows, finds no range and selects z alone.
    const struct {
        const char* name;
        QStringList selected;
        std::vector<Click> clicks;
    } cases[] = {
        {"a shift-click selects down to the row", {}, {{"b", plain, {"b"}}, {"d", shift, {"b", "c", "d"}}}},
        {"a second shift-click keeps the anchor and moves the far end",
         {},
         {{"c", plain, {"c"}}, {"e", shift, {"c", "d", "e"}}, {"a", shift, {"a", "b", "c"}}}},
        {"ctrl toggles and anchors there, also on a row it takes out",
         {},
         {{"a", plain, {"a"}},
          {"c", ctrl, {"a", "c"}},
          {"a", ctrl, {"c"}},
          {"e", shift, {"a", "b", "c", "d", "e"}}}},
        {"ctrl-shift adds the range to the selection",
         {},
         {{"a", plain, {"a"}}, {"c", ctrl, {"a", "c"}}, {"e", ctrlShift, {"a", "c", "d", "e"}}}},
        {"a selection made elsewhere is anchored at its first row",
         {"b", "c"},
         {{"e", shift, {"b", "c", "d", "e"}}}},
        {"shift with nothing selected selects the row alone", {}, {{"d", shift, {"d"}}}},
        {"a row outside the list is selected alone", {"a"}, {{"z", shift, {"z"}}}},
    };
    // clickRow takes the order of the rows from its caller, so the cases can use five rows
    // although the Inbox page shows three.
    const QList<ID<TaskItem>> rows{ID<TaskItem>("a"), ID<TaskItem>("b"), ID<TaskItem>("c"), ID<TaskItem>("d"),
                                   ID<TaskItem>("e")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a selection no click or key of this list made.
        actions.keyboard().clickRow(ID<TaskItem>("z"), false, false, rows);
        navigation.selected = taskIdSet(c.selected);
        for (const Click& click : c.clicks) {
            SCOPED_TRACE(click.row);
            actions.keyboard().clickRow(ID<TaskItem>(click.row), click.mod == ctrl || click.mod == ctrlShift,
                                        click.mod == shift || click.mod == ctrlShift, rows);
            EXPECT_EQ(navigation.selected, taskIdSet(click.after));
        }
    }

    // The keys go on from a clicked range, and a click goes on from a range the keys made.
    navigation.selected.clear();
    // Clicks use this list while moveSelection reads the page, so the two must name the same rows
    // in the same order for the mixed sequences below to make sense.
    const QList<ID<TaskItem>> inbox{ID<TaskItem>("a"), ID<TaskItem>("b"), ID<TaskItem>("c")};
    actions.keyboard().clickRow(ID<TaskItem>("a"), false, false, inbox);
    actions.keyboard().clickRow(ID<TaskItem>("b"), false, true, inbox);
    // The clicked range runs from its anchor a to b, so extending by one moves the far end to c.
    actions.keyboard().moveSelection({1, false, true}, pages);
    EXPECT_EQ(navigation.selected, taskIdSet({"a", "b", "c"}));
    // The plain step leaves from c, the last row of the range, and has nowhere further to go. It
    // still reduces the selection to c and makes that the new anchor, from which the next step
    // extends up to b.
    actions.keyboard().moveSelection({1, false, false}, pages);
    actions.keyboard().moveSelection({-1, false, true}, pages);
    EXPECT_EQ(navigation.selected, taskIdSet({"b", "c"}));
    // Anchored at c, where the keys began.
    actions.keyboard().clickRow(ID<TaskItem>("a"), false, true, inbox);
    EXPECT_EQ(navigation.selected, taskIdSet({"a", "b", "c"}));
    // After a Ctrl+click the keys go on from the row clicked last and keep the gap before it open.
    actions.keyboard().clickRow(ID<TaskItem>("a"), false, false, inbox);
    actions.keyboard().clickRow(ID<TaskItem>("c"), true, false, inbox);
    // c is already the last row, so this step changes nothing. The next one extends from c up to b
    // and keeps a, which lies outside the range, because the Ctrl+click left it selected.
    actions.keyboard().moveSelection({1, false, true}, pages);
    EXPECT_EQ(navigation.selected, taskIdSet({"a", "c"}));
    actions.keyboard().moveSelection({-1, false, true}, pages);
    EXPECT_EQ(navigation.selected, taskIdSet({"a", "b", "c"}));
}

// The rows taken depend on the view, and so does where the selection is kept: task ids for lists,
// row ids for the Trash, and the page's own set for the Logbook. canSelectAll answers from the
// same rows and is false when there are none.
TEST_F(Keyboard, SelectAllTakesEveryRowOfThePageShown) {
    EXPECT_TRUE(actions.keyboard().canSelectAll(pages));
    // Select all leaves an anchor at the first row with the moving end at the last. That is why
    // shift up then drops c, whereas a selection merely assigned to navigation would be anchored
    // at its last row for a step up.
    actions.keyboard().selectAll(pages);
    EXPECT_EQ(navigation.selected, taskIdSet({"a", "b", "c"}));
    // Shift and an arrow then shrink the whole list from its last row.
    actions.keyboard().moveSelection({-1, false, true}, pages);
    EXPECT_EQ(navigation.selected, taskIdSet({"a", "b"}));

    // A project page: its subtask rows too.
    navigation.select(SidebarItem::project(ID<Project>("p")));
    actions.keyboard().selectAll(pages);
    EXPECT_TRUE(navigation.selected.contains(ID<TaskItem>("s1")));
    EXPECT_TRUE(navigation.selected.contains(ID<TaskItem>("par")));

    navigation.view = AppView::trash;
    actions.keyboard().selectAll(pages);
    // x1 and x2, the two tasks the seed puts in the Trash.
    EXPECT_EQ(navigation.trashSelected.size(), 2);
    navigation.view = AppView::logbook;
    pages.logbookRows = {"task:l1", "task:l2"};
    actions.keyboard().selectAll(pages);
    EXPECT_EQ(pages.logbookSelected, (QSet<QString>{"task:l1", "task:l2"}));

    // Nothing to select: an empty project, Collections with none chosen.
    navigation.view = AppView::lists;
    // The project exists but has no tasks, so the page is shown with no row to take.
    navigation.select(SidebarItem::project(ID<Project>("e")));
    EXPECT_FALSE(actions.keyboard().canSelectAll(pages));
    navigation.view = AppView::collections;
    EXPECT_FALSE(actions.keyboard().canSelectAll(pages));
}

TEST_F(Keyboard, TheOtherViewsStepTheirOwnRows) {
    // The Trash: its rows, newest first.
    navigation.view = AppView::trash;
    run(VimAction::plain(Kind::selectFirst));
    // Only the id is filled in, as the expected row id is built from the task alone. The Trash
    // selects by row id, a string, and not by task id.
    TaskItem x1;
    x1.id = ID<TaskItem>("x1");
    EXPECT_EQ(navigation.trashSelected, QSet<QString>{TrashRow::task(x1).id()});

    // The Logbook: its page's rows.
    navigation.view = AppView::logbook;
    pages.logbookRows = {"task:l1", "task:l2"};
    run(VimAction::plain(Kind::selectNext));
    EXPECT_EQ(pages.logbookSelected, QSet<QString>{"task:l1"});
    run(VimAction::plain(Kind::selectNext));
    EXPECT_EQ(pages.logbookSelected, QSet<QString>{"task:l2"});

    // Collections without a collection chosen: nothing to step through.
    navigation.view = AppView::collections;
    // Emptied first, so that an empty selection afterwards shows the step picked nothing and did
    // not merely leave an old row in place.
    navigation.selected.clear();
    run(VimAction::plain(Kind::selectNext));
    EXPECT_TRUE(navigation.selected.isEmpty());
}

// With the sidebar focused, the same keys move through whatever the sidebar of the view lists:
// lists and areas, Logbook date filters, collections, tags or Review projects. The column is set
// once and stays in force for the whole test.
TEST_F(Keyboard, TheSidebarColumnStepsTheSidebarOfTheView) {
    navigation.column = KeyboardColumn::sidebar;
    // Taken from the sidebar's own ordering with the current folds, so the expectation follows the
    // seeded data. Navigation starts on the first entry, and one step therefore reaches index 1.
    const std::vector<SidebarItem> order = SidebarOrder::items(store, navigation.foldedAreas);
    run(VimAction::plain(Kind::selectNext));
    EXPECT_EQ(navigation.currentItem(), order[1]);
    run(VimAction::plain(Kind::selectLast));
    EXPECT_EQ(navigation.currentItem(), order.back());

    navigation.view = AppView::logbook;
    // Starts away from the first filter so that the jump to all is visible. The filter older is
    // the last one, where a further step stays put.
    navigation.logbookFilter = LogbookDateFilter::lastMonth;
    run(VimAction::plain(Kind::selectFirst));
    EXPECT_EQ(navigation.logbookFilter, LogbookDateFilter::all);
    navigation.logbookFilter = LogbookDateFilter::older;
    run(VimAction::plain(Kind::selectNext));
    EXPECT_EQ(navigation.logbookFilter, LogbookDateFilter::older);

    navigation.view = AppView::collections;
    run(VimAction::plain(Kind::selectNext));
    EXPECT_EQ(navigation.currentItem(), SidebarItem::collection(ID<TaskCollection>("co")));

    navigation.view = AppView::tags;
    // No tag is chosen yet, so previous enters at the last tag, which here is the only one.
    // Disclosing then expands that tag.
    run(VimAction::plain(Kind::selectPrevious));
    EXPECT_EQ(navigation.selectedTagId(), std::optional(ID<Tag>("tg")));
    run(VimAction::plain(Kind::disclose));
    EXPECT_TRUE(navigation.expandedTags.contains(ID<Tag>("tg")));

    navigation.view = AppView::review;
    // The order and the current project are read from the page, but the step writes its result to
    // navigation.reviewProject. The stub's own reviewSelected stays on p.
    pages.review = {ID<Project>("p"), ID<Project>("e")};
    pages.reviewSelected = ID<Project>("p");
    run(VimAction::plain(Kind::selectNext));
    EXPECT_EQ(navigation.reviewProject, std::optional(ID<Project>("e")));
}

// An empty column means none has been focused. In a list that counts as the content column, as the
// move that writes without one shows.
struct ActionCase {
    const char* name;
    AppView view;
    std::optional<KeyboardColumn> column;
    VimAction action;
    // Whether the action wrote a step.
    bool writes;
};

// Task a is selected in the cases that must not write too, so it is the view or the focused column
// that stops them and not a missing selection.
TEST_F(Keyboard, MovesAndCompletionsNeedTheContentColumnOfATaskView) {
    const std::vector<ActionCase> cases{
        {"move with the sidebar focused", AppView::lists, KeyboardColumn::sidebar,
         VimAction::moveTo(GtdList::anytime), false},
        {"move in the Logbook", AppView::logbook, KeyboardColumn::content,
         VimAction::moveTo(GtdList::anytime), false},
        {"complete in the Trash", AppView::trash, std::nullopt, VimAction::plain(Kind::complete), false},
        {"complete with the sidebar focused", AppView::lists, KeyboardColumn::sidebar,
         VimAction::plain(Kind::complete), false},
        {"move in a list", AppView::lists, std::nullopt, VimAction::moveTo(GtdList::anytime), true},
        {"complete in a list", AppView::lists, KeyboardColumn::content, VimAction::plain(Kind::complete),
         true},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.view = c.view;
        navigation.column = c.column;
        navigation.selected = taskIdSet({"a"});
        // A write shows as a new undo step serial. Comparing serials also catches a write that
        // leaves the task looking the same.
        const quint64 step = undo.undoStepSerial();
        run(c.action);
        EXPECT_EQ(undo.undoStepSerial() != step, c.writes);
        if (c.writes) {
            // Undone so that the following case finds a back in the inbox and not completed: the
            // move to anytime runs just before the completion. The wait is there because the
            // stored task may change only after undo() has returned.
            undo.undo();
            ASSERT_TRUE(waitUntil([&] {
                const TaskItem a = stored("a");
                return a.isInInbox && !a.isCompleted;
            }));
        }
    }
}

TEST_F(Keyboard, ViewsAreasColumnsAndFind) {
    struct Case {
        const char* name;
        qint64 ordinal;
        std::optional<SidebarItem> item;
    };
    // Ordinals count from 1 in sidebar order, so with home and work seeded, 0 and 3 are both out
    // of range and must leave the view as it was.
    const std::vector<Case> areas{
        {"no area zero", 0, std::nullopt},
        {"no area past the last", 3, std::nullopt},
        {"the first", 1, SidebarItem::area(ID<Area>("home"))},
        {"the second", 2, SidebarItem::area(ID<Area>("work"))},
    };
    for (const Case& c : areas) {
        SCOPED_TRACE(c.name);
        // Starting in Forecast makes a switch to the lists visible, and makes a refused ordinal
        // show up as still being in Forecast.
        navigation.view = AppView::forecast;
        navigation.selections.clear();
        run(VimAction::goToArea(c.ordinal));
        EXPECT_EQ(navigation.view, c.item ? AppView::lists : AppView::forecast);
        if (c.item) {
            EXPECT_EQ(navigation.currentItem(), c.item);
        }
    }

    run(VimAction::goTo(GtdList::someday));
    EXPECT_EQ(navigation.currentItem(), SidebarItem::list(GtdList::someday));
    run(VimAction::plain(Kind::showLogbook));
    EXPECT_EQ(navigation.view, AppView::logbook);

    // Focusing a column that already has the focus is not counted as a change, so two requests for
    // the sidebar add one.
    navigation.columnChanges = 0;
    run(VimAction::plain(Kind::focusSidebar));
    run(VimAction::plain(Kind::focusSidebar));
    EXPECT_EQ(navigation.columnChanges, 1);
    run(VimAction::plain(Kind::focusContent));
    EXPECT_EQ(navigation.column, std::optional(KeyboardColumn::content));

    run(VimAction::plain(Kind::find));
    EXPECT_EQ(pages.quickFinds, 1);

    // Disclosing in a list opens the one selected task's editor; an area in the sidebar folds.
    navigation.showList(GtdList::inbox);
    // The content column has the focus from the step above, so disclose acts on the selected row.
    // Once the sidebar is focused, the same key folds the selected area instead.
    navigation.selected = taskIdSet({"b"});
    run(VimAction::plain(Kind::disclose));
    EXPECT_EQ(navigation.expanded, std::optional(ID<TaskItem>("b")));
    navigation.column = KeyboardColumn::sidebar;
    navigation.select(SidebarItem::area(ID<Area>("work")));
    run(VimAction::plain(Kind::disclose));
    EXPECT_TRUE(navigation.foldedAreas.contains(ID<Area>("work")));
}

// What is removed depends on the focused column: in the sidebar it is the chosen project, tag or
// collection, in the content it is the selected rows. Where a dialog is expected it is only left
// pending; the test never confirms it.
TEST_F(Keyboard, DeleteActsOnTheColumnWithTheKeyboard) {
    // A Review project without tasks goes at once; one with tasks asks first.
    navigation.view = AppView::review;
    navigation.column = KeyboardColumn::sidebar;
    pages.reviewSelected = ID<Project>("p");
    run(VimAction::plain(Kind::remove));
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional(PendingDialog{PendingDialog::DeleteProject{ID<Project>("p")}}));
    // Cleared so that the request for p does not linger into the next removal, which should go
    // through without asking.
    navigation.presentationStore.setPendingDialog(std::nullopt);
    pages.reviewSelected = ID<Project>("e");
    run(VimAction::plain(Kind::remove));
    // Either outcome counts as removed: the store no longer returns the project, or returns it
    // marked as trashed. The change may arrive after the key has been handled, hence the wait.
    EXPECT_TRUE(waitUntil([&] {
        const std::optional<Project> e = store.project(ID<Project>("e"));
        return !e || e->isTrashed;
    }));

    // A tag and a collection are asked about.
    navigation.view = AppView::tags;
    // The sidebar column set at the start still applies here and for the collection below, so
    // remove targets the chosen tag and not any task rows.
    navigation.selectTag(ID<Tag>("tg"));
    run(VimAction::plain(Kind::remove));
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional(PendingDialog{PendingDialog::DeleteTag{ID<Tag>("tg")}}));
    navigation.view = AppView::collections;
    navigation.select(SidebarItem::collection(ID<TaskCollection>("co")));
    run(VimAction::plain(Kind::remove));
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional(PendingDialog{PendingDialog::DeleteCollection{ID<TaskCollection>("co")}}));
    navigation.presentationStore.setPendingDialog(std::nullopt);

    // In the Logbook's rows the page asks, only with rows selected.
    navigation.view = AppView::logbook;
    // The focus moves to the rows. With none selected the key does nothing; with one selected the
    // request is passed to the page, which the stub records as a count.
    navigation.column = KeyboardColumn::content;
    run(VimAction::plain(Kind::remove));
    EXPECT_EQ(pages.deleteRequests, 0);
    pages.logbookSelected = {"task:l1"};
    run(VimAction::plain(Kind::remove));
    EXPECT_EQ(pages.deleteRequests, 1);

    // In a list's rows the selected tasks go to the Trash.
    navigation.showList(GtdList::inbox);
    // The content column is still in force from the Logbook part, so the key acts on the selected
    // task and not on the Inbox entry in the sidebar.
    navigation.selected = taskIdSet({"a"});
    run(VimAction::plain(Kind::remove));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Move to Trash"));
    // A trashed task is no longer found under its id in the store, so its absence is the sign that
    // the removal has arrived.
    EXPECT_TRUE(waitUntil([&] { return !store.task(ID<TaskItem>("a")); }));
}

} // namespace
} // namespace vorlenk::test
