/*
 * Runs the collection commands through the shared `actions` object and checks three places for the
 * result: the navigation state, the store and the undo stack. The first test is one long sequence
 * in which a single editor object is given a new answer before each save, so its steps depend on
 * their order. The second runs a table of renames and moves, undoing each change before the next
 * case, and then deletes two collections. Undo names are read right after a command, while store
 * contents are read only after a `published` or `waitUntil` wrapper.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"

#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemsFixture.h"

namespace vorlenk::test {
namespace {

TEST_F(SidebarItems, TheCollectionEditorClosesOnlyOnceItsChangeIsSaved) {
    // Starting in the trash view makes the switch to the collections view below visible.
    navigation.view = AppView::trash;
    actions.collections().newCollection();
    EXPECT_EQ(navigation.view, AppView::collections);
    EXPECT_EQ(navigation.presentationStore.collectionEditor(), CollectionEditorTarget::makeNew());

    // No answer has been set yet, so the first save has no mutation to run and still returns true.
    CommittedEditor editor;
    // Nothing to save: it just closes.
    EXPECT_TRUE(actions.collections().saveCollectionEditor(editor));
    EXPECT_FALSE(navigation.presentationStore.collectionEditor());

    // A failed create keeps the sheet, and selects nothing.
    actions.collections().newCollection();
    // With c1 selected beforehand, a failed create that touched the selection would show up. The
    // create fails because its id, c1, is already taken.
    navigation.select(SidebarItem::collection(ID<TaskCollection>("c1")));
    editor.answer = Mutation{Mutation::CreateCollection{newCollection("c1", "Twice")}};
    EXPECT_FALSE(actions.collections().saveCollectionEditor(editor));
    EXPECT_EQ(navigation.presentationStore.collectionEditor(), CollectionEditorTarget::makeNew());
    EXPECT_EQ(navigation.currentItem(), SidebarItem::collection(ID<TaskCollection>("c1")));

    editor.answer = Mutation{Mutation::CreateCollection{newCollection("c4", "Errands")}};
    // A create that succeeds closes the sheet and moves the selection from c1 to the new c4.
    published([&] { EXPECT_TRUE(actions.collections().saveCollectionEditor(editor)); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Collection"));
    EXPECT_FALSE(navigation.presentationStore.collectionEditor());
    EXPECT_EQ(actions.collections().selectedCollectionId(), ID<TaskCollection>("c4"));
    published([&] { undo.undo(); });
    EXPECT_FALSE(store.collection(ID<TaskCollection>("c4")));

    // The undo has just removed c4, which was selected. Selecting c1 again gives the last check a
    // known selection that differs from the edited c2.
    navigation.select(SidebarItem::collection(ID<TaskCollection>("c1")));
    // An id that is not in the store opens no editor at all.
    actions.collections().editCollection(ID<TaskCollection>("gone"));
    EXPECT_FALSE(navigation.presentationStore.collectionEditor());
    actions.collections().editCollection(ID<TaskCollection>("c2"));
    editor.editing = CollectionEditorTarget::edit(ID<TaskCollection>("c2"));
    CollectionPatch patch;
    patch.name = QStringLiteral("Second");
    editor.answer = Mutation{Mutation::UpdateCollection{ID<TaskCollection>("c2"), patch}};
    published([&] { EXPECT_TRUE(actions.collections().saveCollectionEditor(editor)); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Edit Collection"));
    EXPECT_EQ(store.collection(ID<TaskCollection>("c2"))->name, QStringLiteral("Second"));
    // Saving an edit leaves the selection where it was, unlike a create.
    EXPECT_EQ(actions.collections().selectedCollectionId(), ID<TaskCollection>("c1"));
}

TEST_F(SidebarItems, CollectionsAreRenamedReorderedAndDeleted) {
    navigation.view = AppView::collections;
    // A case without an undo name expects the command to record nothing, and then `applied` stays
    // null because the loop never reaches it.
    struct Case {
        const char* name;
        std::function<void(WorkspaceActions&)> command;
        std::optional<const char*> undoName;
        std::function<bool(SidebarItems&)> applied;
    };
    const std::vector<Case> cases{
        {"rename to blanks",
         [](WorkspaceActions& a) {
             // The name is trimmed first, so a single blank becomes empty and is refused.
             a.collections().renameCollection(ID<TaskCollection>("c1"), QStringLiteral(" "));
         },
         std::nullopt, nullptr},
        {"rename to its name",
         [](WorkspaceActions& a) {
             a.collections().renameCollection(ID<TaskCollection>("c1"), QStringLiteral("C1"));
         },
         std::nullopt, nullptr},
        {"rename trims",
         [](WorkspaceActions& a) {
             a.collections().renameCollection(ID<TaskCollection>("c1"), QStringLiteral(" Work "));
         },
         "Rename",
         [](SidebarItems& t) {
             return t.store.collection(ID<TaskCollection>("c1"))->name == QStringLiteral("Work");
         }},
        {"onto its own place", [](WorkspaceActions& a) { a.collections().moveCollections({1}, 2); },
         std::nullopt, nullptr},
        {"first to the end", [](WorkspaceActions& a) { a.collections().moveCollections({0}, 3); },
         "Reorder Collections",
         [](SidebarItems& t) {
             // The destination is a gap in the order before the move: from c1, c2, c3, gap 3 lies
             // behind c3, so c1 lands last. By the same count, moving index 1 to gap 2 changes
             // nothing.
             return t.collectionOrder() == QStringList{"c2", "c3", "c1"};
         }},
        {"two to the top",
         [](WorkspaceActions& a) {
             a.collections().moveCollections({1, 2}, 0);
         },
         "Reorder Collections",
         [](SidebarItems& t) {
             return t.collectionOrder() == QStringList{"c2", "c3", "c1"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.renaming = SidebarItem::collection(ID<TaskCollection>("c1"));
        const quint64 step = undo.undoStepSerial();
        c.command(actions);
        // The serial differs from the saved one exactly when the command recorded an undo step.
        EXPECT_EQ(undo.undoStepSerial() != step, c.undoName.has_value());
        // Calling the null `applied` of such a case would throw, so the loop has to leave here.
        if (!c.undoName)
            continue;
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(*c.undoName));
        ASSERT_TRUE(waitUntil([&] { return c.applied(*this); }));
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return !c.applied(*this); }));
        undo.redo();
        ASSERT_TRUE(waitUntil([&] { return c.applied(*this); }));
        // Takes back the redo so that the next case starts from c1, c2, c3 again. Without it,
        // moving {1, 2} to the top would start from c2, c3, c1 and give c3, c1, c2.
        published([&] { undo.undo(); });
    }

    navigation.select(SidebarItem::collection(ID<TaskCollection>("c2")));
    actions.collections().confirmDeleteCollection(ID<TaskCollection>("c3"));
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional<PendingDialog>(
                  PendingDialog{PendingDialog::DeleteCollection{ID<TaskCollection>("c3")}}));
    // Deleting also clears the pending dialog, and the selection stays on c2 because another
    // collection goes.
    published([&] { actions.collections().deleteCollection(ID<TaskCollection>("c3")); });
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Delete C3"));
    EXPECT_EQ(actions.collections().selectedCollectionId(), ID<TaskCollection>("c2"));
    published([&] { actions.collections().deleteCollection(ID<TaskCollection>("c2")); });
    EXPECT_FALSE(actions.collections().selectedCollectionId());
    // One warning for each of the two deletions; asking for confirmation added none.
    EXPECT_EQ(actions.warningFeedback(), 2);
    // A single undo reverses only the latest deletion, that of c2.
    published([&] { undo.undo(); });
    EXPECT_TRUE(store.collection(ID<TaskCollection>("c2")));
}

} // namespace
} // namespace vorlenk::test
