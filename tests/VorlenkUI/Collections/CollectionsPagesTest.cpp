/*
 * Drives the Collections content view, its sidebar model and the task list behind them through the
 * window navigation, and checks what they show and which commands they send. The fixture adds a
 * fourth collection, builds both models on the same navigation and store, and then shows the
 * Collections view. Tests change the selection or the workspace and read the models back, waiting
 * first where the change has to travel through the store. Opening an editor or asking to delete
 * appears as state on the navigation's presentation, so no real dialog is needed.
 */
#include "VorlenkUI/Collections/CollectionsContentView.h"
#include "VorlenkUI/Collections/CollectionsFixture.h"
#include "VorlenkUI/Collections/CollectionsSidebarModel.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Commands/DropTarget.h"
#include "VorlenkUI/TaskList/TaskListViewModel.h"
#include "support/ModelContract.h"
#include "support/SignalCount.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

// The Collections view's content notes and sidebar over the collections fixture, on the real window
// navigation.
class CollectionsPagesTest : public CollectionsFixture {
public:
    // Sort order 3 places this collection fourth, behind the base fixture's 0, 1 and 2.
    static inline const ID<TaskCollection> none{"c0000000-0000-4000-8000-000000000004"};

    void SetUp() override {
        CollectionsFixture::SetUp();
        // "Nothing": flagged tasks, of which there are none.
        published([&] {
            put(collection(none, "Nothing",
                           FilterRuleSet::json({FilterRule{FilterField::flagged, FilterOperator::equals,
                                                           FilterValue{FilterValue::Bool{true}}}}),
                           3, QStringLiteral("unknown-icon")));
        });
        // The models below are built once the store shows all four collections, so the tests can
        // count on four rows from the start.
        ASSERT_TRUE(waitUntil([&] { return store.collections().size() == 4; }));
        content = std::make_unique<CollectionsContentView>(stores->actions(), stores->actions().collections(),
                                                           stores->navigation(), stores->navigation());
        sidebar = std::make_unique<CollectionsSidebarModel>(
            stores->actions(), stores->actions().collections(), stores->navigation(), stores->navigation());
        // The checker is attached before the view is first shown, so it watches the row changes
        // that each test causes.
        contract = checkContract(sidebar.get());
        stores->navigation().show(AppView::collections);
    }
    QStringList sidebarNames() const {
        QStringList names;
        for (const CollectionsSidebarModel::Row& row : sidebar->rows())
            names << row.name;
        return names;
    }
    // Asks for the Collections view's own selection, whichever view is shown at the time.
    std::optional<SidebarItem> selected() const {
        return stores->navigation().selection(AppView::collections);
    }

    // Members are destroyed in reverse order, so the contract checker goes before the sidebar
    // model it watches. Keep it declared last.
    std::unique_ptr<CollectionsContentView> content;
    std::unique_ptr<CollectionsSidebarModel> sidebar;
    std::unique_ptr<QAbstractItemModelTester> contract;
};

TEST_F(CollectionsPagesTest, TheContentNoteFollowsTheSelectedCollection) {
    // An empty state string means the task list itself is shown. hasList is a separate matter: it
    // stays true for an existing collection even when a note replaces its tasks, and is false when
    // no collection is found. The edit button goes with "noRules" alone.
    const struct {
        const char* name;
        std::optional<ID<TaskCollection>> selected;
        const char* state;
        const char* title;
        const char* hint;
        const char* symbol;
        const char* identifier;
        bool hasList, editButton;
    } cases[] = {
        {"nothing selected", std::nullopt, "noSelection", "No Collection Selected",
         "Choose a collection to see its tasks.", "folder.badge.gearshape", "collection-content-empty", false,
         false},
        {"rules this version cannot read", oddCollection, "unsupported", "Odd",
         "This collection uses a rule this version of Vorlenk doesn’t understand, so no tasks are shown.",
         "exclamationmark.triangle", "collection-content-unsupported", true, false},
        {"no rules", emptyCollection, "noRules", "Empty",
         "This collection has no rules yet, so it matches no tasks.", "folder", "collection-content-no-rules",
         true, true},
        {"rules that match nothing, an unknown icon", none, "noTasks", "Nothing",
         "No tasks match this collection’s rules.", "folder", "collection-content-no-tasks", true, false},
        {"a collection with a task", workCollection, "", "", "", "", "", true, false},
        {"a collection that is gone", ID<TaskCollection>("gone"), "noSelection", "No Collection Selected",
         "Choose a collection to see its tasks.", "folder.badge.gearshape", "collection-content-empty", false,
         false},
    };
    EXPECT_TRUE(content->shown());
    // The cases share one content view, so each also tests the change from the one before. The
    // last goes from Work, which has a task, to an id with no collection, and must fall back to
    // the same note as no selection.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stores->navigation().push(c.selected ? std::optional(SidebarItem::collection(*c.selected))
                                             : std::nullopt);
        if (!c.selected)
            stores->navigation().select(std::nullopt);
        // The expected texts go through fromUtf8 because some hints hold a typographic apostrophe.
        EXPECT_EQ(content->emptyState(), QString::fromUtf8(c.state));
        EXPECT_EQ(content->emptyTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(content->emptyHint(), QString::fromUtf8(c.hint));
        EXPECT_EQ(content->emptySymbol(), QString::fromUtf8(c.symbol));
        EXPECT_EQ(content->emptyIdentifier(), QString::fromUtf8(c.identifier));
        EXPECT_EQ(content->hasList(), c.hasList);
        EXPECT_EQ(content->showsEditButton(), c.editButton);
    }
}

// The content column follows the workspace while the Collections view is shown, and reads it afresh when
// the view comes back: changes made meanwhile tell it nothing.
TEST_F(CollectionsPagesTest, TheContentFollowsTheWorkspaceOnlyWhileShown) {
    stores->navigation().push(SidebarItem::collection(none));
    ASSERT_EQ(content->emptyState(), QStringLiteral("noTasks"));
    stores->navigation().show(AppView::lists);
    // Counting starts after the switch to Lists, so signals sent by leaving the view are not
    // included.
    SignalCount told(content.get(), &CollectionsContentView::changed);
    published([&] { stores->actions().flags().toggleFlag(dig); });
    EXPECT_EQ(told.count(), 0);
    stores->navigation().show(AppView::collections);
    // The count is a lower bound, since coming back may tell of more than one change. What matters
    // is that the missed flag change is now read.
    EXPECT_GE(told.count(), 1);
    EXPECT_EQ(content->emptyState(), QString()) << "the flagged task matches";
    // The second toggle takes the flag off again. Comparing with this count shows that a change
    // made while the view is shown is told at once, without another switch of views.
    const int before = told.count();
    published([&] { stores->actions().flags().toggleFlag(dig); });
    EXPECT_GT(told.count(), before);
    EXPECT_EQ(content->emptyState(), QStringLiteral("noTasks"));
}

TEST_F(CollectionsPagesTest, TheNoRulesButtonOpensTheEditorOnThatCollection) {
    stores->navigation().push(SidebarItem::collection(emptyCollection));
    content->editShown();
    EXPECT_EQ(stores->navigation().presentation().collectionEditor(),
              CollectionEditorTarget::edit(emptyCollection));
    // Closing the editor first makes the last check meaningful: an editor left open from the first
    // half would hide whether the missing collection opened one.
    stores->navigation().presentation().setCollectionEditor(std::nullopt);
    stores->navigation().push(SidebarItem::collection(ID<TaskCollection>("gone")));
    content->editShown();
    EXPECT_FALSE(stores->navigation().presentation().collectionEditor());
}

TEST_F(CollectionsPagesTest, TheSidebarListsTheCollectionsInOrderWithTheirIcons) {
    // The names follow the sort orders 0 to 3, not the alphabet.
    EXPECT_EQ(sidebarNames(), QStringList({"Work", "Empty", "Odd", "Nothing"}));
    // A row carries a symbol name, not the stored icon identifier: Work is stored with "zap" and
    // shows "bolt".
    QStringList symbols;
    for (const CollectionsSidebarModel::Row& row : sidebar->rows())
        symbols << row.symbol;
    // A missing icon and icons the table does not know ("house" is a symbol, not an identifier) show the
    // folder.
    EXPECT_EQ(symbols, QStringList({"bolt", "folder", "folder", "folder"}));
    // The identifier is built from the collection's id, so it stays the same when the collection
    // is renamed or moved.
    EXPECT_EQ(sidebar->data(sidebar->index(0), CollectionsSidebarModel::identifierRole).toString(),
              QStringLiteral("collection-") + workCollection.rawValue.toString());
    EXPECT_FALSE(sidebar->isEmpty());

    // Without an order, names sort ignoring case after the ordered ones.
    published([&] {
        // "b low" is put before "A high", so a list that kept the order of insertion would fail
        // the check below.
        put(collection(ID<TaskCollection>("c0000000-0000-4000-8000-00000000000b"), "b low",
                       TaskCollection::emptyRulesJSON, std::nullopt));
        put(collection(ID<TaskCollection>("c0000000-0000-4000-8000-00000000000a"), "A high",
                       TaskCollection::emptyRulesJSON, std::nullopt));
    });
    ASSERT_TRUE(waitUntil([&] { return sidebar->count() == 6; }));
    EXPECT_EQ(sidebarNames(), QStringList({"Work", "Empty", "Odd", "Nothing", "A high", "b low"}));
}

TEST_F(CollectionsPagesTest, ChoosingARowSelectsItsCollectionAndMarksOnlyThatRow) {
    // Selection changes must reach the view as changes to existing rows. A model reset would make
    // a view drop its state, such as the current row, so the count has to stay at zero through all
    // three selections.
    SignalCount resets(sidebar.get(), &QAbstractItemModel::modelReset);
    sidebar->select(emptyCollection.rawValue);
    EXPECT_EQ(selected(), SidebarItem::collection(emptyCollection));
    std::vector<bool> marks;
    for (const CollectionsSidebarModel::Row& row : sidebar->rows())
        marks.push_back(row.selected);
    EXPECT_EQ(marks, (std::vector<bool>{false, true, false, false}));
    // The keys step from the current selection: Down goes from Empty (row 1) to Odd (row 2), and
    // Up goes back. True means the key was handled.
    EXPECT_TRUE(sidebar->handleKey(Qt::Key_Down));
    EXPECT_EQ(selected(), SidebarItem::collection(oddCollection));
    EXPECT_TRUE(sidebar->handleKey(Qt::Key_Up));
    EXPECT_EQ(selected(), SidebarItem::collection(emptyCollection));
    EXPECT_EQ(resets.count(), 0);
}

TEST_F(CollectionsPagesTest, DeletingAsksFirstAndTheMenuEditsOnlyWhatExists) {
    // With no row selected, Delete has nothing to act on: the key is reported as not handled and
    // no dialog is raised.
    EXPECT_FALSE(sidebar->handleKey(Qt::Key_Delete));
    EXPECT_FALSE(stores->navigation().presentation().pendingDialog());
    sidebar->select(workCollection.rawValue);
    // The key just sets a pending dialog. The store still holds four collections afterwards,
    // because deletion is a separate command.
    EXPECT_TRUE(sidebar->handleKey(Qt::Key_Delete));
    EXPECT_EQ(stores->navigation().presentation().pendingDialog(),
              PendingDialog{PendingDialog::DeleteCollection{workCollection}});
    EXPECT_EQ(store.collections().size(), 4u);

    // The menu asks for its own row, selected or not.
    sidebar->requestDelete(oddCollection.rawValue);
    EXPECT_EQ(stores->navigation().presentation().pendingDialog(),
              PendingDialog{PendingDialog::DeleteCollection{oddCollection}});
    // An id without a collection leaves the editor closed. Odd can be edited from the menu
    // although its rules cannot be read and the content column offers no edit button for it.
    sidebar->editCollection(ID<TaskCollection>("gone").rawValue);
    EXPECT_FALSE(stores->navigation().presentation().collectionEditor());
    sidebar->editCollection(oddCollection.rawValue);
    EXPECT_EQ(stores->navigation().presentation().collectionEditor(),
              CollectionEditorTarget::edit(oddCollection));

    // Confirming deletes it and forgets the selection of it.
    sidebar->select(oddCollection.rawValue);
    published([&] { stores->actions().collections().deleteCollection(oddCollection); });
    ASSERT_TRUE(waitUntil([&] { return sidebar->count() == 3; }));
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_EQ(content->emptyState(), QStringLiteral("noSelection"));
}

TEST_F(CollectionsPagesTest, DraggingReordersThroughTheCommandLayerOnlyWhenTheOrderChanges) {
    // The destination is a gap between rows, counted before the dragged row is taken out, as
    // beginMoveRows expects. Dragging row 0 down onto row 2 lands after it, in gap 3; dragging row
    // 3 up onto row 1 lands before it, in gap 1.
    EXPECT_EQ(CollectionsSidebarModel::dropDestination(0, 2), 3);
    EXPECT_EQ(CollectionsSidebarModel::dropDestination(3, 1), 1);
    SignalCount moves(sidebar.get(), &QAbstractItemModel::rowsMoved);
    // The snapshot version stands in for "nothing was written": dropping a row on itself must not
    // change it.
    const qint64 before = store.snapshotVersion();
    sidebar->dropRow(1, 1);
    // Without this wait an unchanged version would prove nothing, as a write could still be on its
    // way to the store.
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(store.snapshotVersion(), before);
    // The second argument is the row dropped on, not a gap. Work dropped on row 3 passes Nothing
    // and ends last; with 3 as a gap it would have stopped just before Nothing.
    published([&] { sidebar->dropRow(0, 3); });
    ASSERT_TRUE(waitUntil([&] { return sidebar->rows().back().name == QStringLiteral("Work"); }));
    EXPECT_EQ(sidebarNames(), QStringList({"Empty", "Odd", "Nothing", "Work"}));
    // The new order must arrive as row moves, which let a view keep its rows, and the undo name
    // shows that the change went through the command layer.
    EXPECT_GE(moves.count(), 1);
    EXPECT_EQ(stores->undoManager().undoActionName(), QStringLiteral("Reorder Collections"));
}

TEST_F(CollectionsPagesTest, NewCollectionFromTheEmptyStateOpensTheEditorOnTheCollectionsView) {
    // The rows are deleted by applying mutations straight to the handler, one published change at
    // a time.
    for (const ID<TaskCollection>& id : {workCollection, emptyCollection, oddCollection, none})
        published([&] { handler.apply(Mutation::DeleteCollection{id}); });
    ASSERT_TRUE(waitUntil([&] { return sidebar->isEmpty(); }));
    EXPECT_EQ(CollectionsSidebarModel::emptyTitle(), QStringLiteral("No Collections"));
    EXPECT_EQ(CollectionsSidebarModel::emptySymbol(), QStringLiteral("folder.badge.gearshape"));
    // Leaving for Tags first proves that newCollection itself brings the Collections view back
    // before the editor is used.
    stores->navigation().show(AppView::tags);
    sidebar->newCollection();
    EXPECT_EQ(stores->navigation().shownView(), AppView::collections);
    EXPECT_EQ(stores->navigation().presentation().collectionEditor(), CollectionEditorTarget::makeNew());
}

} // namespace
} // namespace vorlenk::test

namespace vorlenk::test {
namespace {

// Rows of a collection's list refuse a dragged task in every zone, while the header of a project
// group accepts it as a section target.
TEST_F(CollectionsPagesTest, ACollectionsListTakesTasksOnlyOnItsProjectAndAreaHeaders) {
    // "Dig the beds" (project Garden) joins the Work collection beside "Pay rent".
    published([&] { stores->actions().tags().addTag(work, {dig}); });
    ASSERT_TRUE(waitUntil([&] { return store.task(dig)->tagIds.size() == 1; }));
    stores->navigation().push(SidebarItem::collection(workCollection));
    settle(50);
    // The page names no item of its own, so the list takes its collection from the navigation's
    // selection, which was pushed above.
    TaskListViewModel list(ViewPage{AppView::collections, std::nullopt}, stores->actions());
    list.setActive(true);
    list.refresh();
    QString rentRow, digRow, gardenHeader, otherHeader;
    // One pass collects the ids of the two task rows and the headers. A header entry carries just
    // a section id, so its kind has to be looked up among the list model's sections; a section
    // that is not a project group counts as the other header.
    for (const TaskListEntry& line : list.rows().entries()) {
        if (line.taskId == rent)
            rentRow = line.id;
        else if (line.taskId == dig)
            digRow = line.id;
        else if (line.kind == TaskListEntry::Kind::section) {
            bool isProject = false;
            for (const ListModel::Section& section : list.listModel().sections)
                if (section.id == line.sectionId)
                    isProject =
                        std::holds_alternative<ListModel::SectionKind::ProjectGroup>(section.kind.value);
            (isProject ? gardenHeader : otherHeader) = line.id;
        }
    }
    // These checks keep the refusals below honest: an empty row id could be refused for the wrong
    // reason.
    ASSERT_FALSE(rentRow.isEmpty());
    ASSERT_FALSE(digRow.isEmpty());
    ASSERT_FALSE(gardenHeader.isEmpty());
    for (const char* zone : {"before", "nest", "after"})
        EXPECT_EQ(list.drag()->dropTarget(rentRow, digRow, QString::fromUtf8(zone)), std::nullopt) << zone;
    const std::optional<DropTarget> header = list.drag()->dropTarget(rentRow, gardenHeader, QString());
    // The target is dereferenced on the next line, so a missing one has to end the test here.
    ASSERT_TRUE(header);
    EXPECT_TRUE(std::holds_alternative<DropTarget::Section>(header->value));
    // Whether the list has a header besides the project's depends on how its tasks are grouped, so
    // this refusal is checked if there is one.
    if (!otherHeader.isEmpty()) {
        EXPECT_EQ(list.drag()->dropTarget(digRow, otherHeader, QString()), std::nullopt);
    }
}

} // namespace
} // namespace vorlenk::test

namespace vorlenk::test {
namespace {

// The same page value is asked for twice, and the navigation's selection alone decides whether it
// yields an empty model or the tasks of Work.
TEST_F(CollectionsPagesTest, WithNothingChosenTheCollectionsPageHasNoList) {
    const ViewPage page{AppView::collections, std::nullopt};
    stores->navigation().select(std::nullopt);
    // This local hides the fixture's collection id of the same name for the rest of the test, just
    // as "work" below hides the tag id.
    const ListModel none = stores->actions().pages().listModel(page);
    EXPECT_TRUE(none.sections.empty());
    EXPECT_TRUE(none.title.isEmpty());
    EXPECT_EQ(none.glyph, Glyph::system(QStringLiteral("folder")));
    // A chosen collection lists its tasks under its name and icon.
    stores->navigation().push(SidebarItem::collection(workCollection));
    settle(50);
    const ListModel work = stores->actions().pages().listModel(page);
    EXPECT_EQ(work.title, QStringLiteral("Work"));
    // The page header turns the stored "zap" into "bolt", as the sidebar row does.
    EXPECT_EQ(work.glyph, Glyph::system(QStringLiteral("bolt")));
    EXPECT_FALSE(work.isEmpty());
}

} // namespace
} // namespace vorlenk::test
