/*
 * Exercises the commands behind the sidebar: creating, renaming, reordering and deleting
 * collections, projects, areas and tags, and adding headers to a page. Commands go through the
 * actions object and show their effect in the navigation state, the undo stack and the live store.
 * The store follows a command with a delay, so tests wrap commands in published or poll with
 * waitUntil before reading it. Table cases undo their own changes, so that the next case meets the
 * seeded data again.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"

#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/HeadingCommands.h"
#include "VorlenkUI/Commands/CollectionEditorCommitting.h"
#include "VorlenkUI/Commands/CommandsFixture.h"

namespace vorlenk::test {
namespace {

// The editor sheet's answer, as its model would give it.
class CommittedEditor : public CollectionEditorCommitting {
public:
    CollectionEditorTarget editing;
    // Empty means the sheet has nothing to save.
    std::optional<Mutation> answer;
    CollectionEditorTarget target() const override { return editing; }
    // Ignores the time and hands back the same answer on repeated calls, so a test sets a new
    // answer before the next save.
    std::optional<Mutation> commit(const QDateTime&) override { return answer; }
};

// Adds collections c1, c2, c3 in that order, area home ("Home", cue "red") holding project ph ("House"),
// an unnamed project pu and an unnamed area au.
class SidebarItems : public CommandsFixture {
public:
    void seed() override {
        CommandsFixture::seed();
        qint64 order = 0;
        for (const char* id : {"c1", "c2", "c3"}) {
            TaskCollection collection;
            collection.id = ID<TaskCollection>(id);
            // Names are the ids in upper case, "C1" to "C3"; the rename and delete tests rely on
            // them.
            collection.name = QString::fromUtf8(id).toUpper();
            collection.sortOrder = order++;
            collection.createdAt = collection.updatedAt = at(2024, 1, 1);
            put(collection);
        }
        // putArea has already stored the area, so the cue colour set on the returned value needs a
        // second put to reach the store.
        Area home = putArea("home", "Home");
        home.cueColor = QStringLiteral("red");
        put(home);
        putArea("au", "");
        putProject("ph", "House", ID<Area>("home"));
        putProject("pu", "");
    }

    // Ids in the order the live store lists them, which is what reordering is judged by.
    QStringList collectionOrder() {
        QStringList ids;
        for (const TaskCollection& collection : store.collections())
            ids << collection.id.rawValue;
        return ids;
    }

    // Builds the value for a create mutation without storing it. An id that is already seeded
    // makes the create fail.
    static TaskCollection newCollection(const char* id, const char* name) {
        TaskCollection collection;
        collection.id = ID<TaskCollection>(id);
        collection.name = QString::fromUtf8(name);
        collection.createdAt = collection.updatedAt = at(2024, 6, 1);
        return collection;
    }
};

TEST_F(SidebarItems, TheCollectionEditorClosesOnlyOnceItsChangeIsSaved) {
    // Starts on another view so that the switch to Collections can be seen.
    navigation.view = AppView::trash;
    actions.collections().newCollection();
    EXPECT_EQ(navigation.view, AppView::collections);
    EXPECT_EQ(navigation.presentationStore.collectionEditor(), CollectionEditorTarget::makeNew());

    CommittedEditor editor;
    // Nothing to save: it just closes.
    EXPECT_TRUE(actions.collections().saveCollectionEditor(editor));
    EXPECT_FALSE(navigation.presentationStore.collectionEditor());

    // A failed create keeps the sheet, and selects nothing.
    actions.collections().newCollection();
    navigation.select(SidebarItem::collection(ID<TaskCollection>("c1")));
    // The id c1 is already taken, so the create is refused and the sheet has to stay open with the
    // user's input.
    editor.answer = Mutation{Mutation::CreateCollection{newCollection("c1", "Twice")}};
    EXPECT_FALSE(actions.collections().saveCollectionEditor(editor));
    EXPECT_EQ(navigation.presentationStore.collectionEditor(), CollectionEditorTarget::makeNew());
    EXPECT_EQ(navigation.currentItem(), SidebarItem::collection(ID<TaskCollection>("c1")));

    editor.answer = Mutation{Mutation::CreateCollection{newCollection("c4", "Errands")}};
    published([&] { EXPECT_TRUE(actions.collections().saveCollectionEditor(editor)); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Collection"));
    EXPECT_FALSE(navigation.presentationStore.collectionEditor());
    // A successful create selects the new collection.
    EXPECT_EQ(actions.collections().selectedCollectionId(), ID<TaskCollection>("c4"));
    published([&] { undo.undo(); });
    EXPECT_FALSE(store.collection(ID<TaskCollection>("c4")));

    // Selecting c1 before editing c2 shows that saving an edit, unlike a create, leaves the
    // selection where it was.
    navigation.select(SidebarItem::collection(ID<TaskCollection>("c1")));
    // An id the store does not know opens no sheet.
    actions.collections().editCollection(ID<TaskCollection>("gone"));
    EXPECT_FALSE(navigation.presentationStore.collectionEditor());
    actions.collections().editCollection(ID<TaskCollection>("c2"));
    // This editor does not read the navigation, so its target is set by hand to match the sheet
    // just opened.
    editor.editing = CollectionEditorTarget::edit(ID<TaskCollection>("c2"));
    CollectionPatch patch;
    patch.name = QStringLiteral("Second");
    editor.answer = Mutation{Mutation::UpdateCollection{ID<TaskCollection>("c2"), patch}};
    published([&] { EXPECT_TRUE(actions.collections().saveCollectionEditor(editor)); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Edit Collection"));
    EXPECT_EQ(store.collection(ID<TaskCollection>("c2"))->name, QStringLiteral("Second"));
    EXPECT_EQ(actions.collections().selectedCollectionId(), ID<TaskCollection>("c1"));
}

TEST_F(SidebarItems, CollectionsAreRenamedReorderedAndDeleted) {
    navigation.view = AppView::collections;
    struct Case {
        const char* name;
        std::function<void(WorkspaceActions&)> command;
        // Empty means the command must leave no undo step. When it is set, applied must be set
        // too, because the loop then calls it.
        std::optional<const char*> undoName;
        std::function<bool(SidebarItems&)> applied;
    };
    // The second argument of moveCollections is a gap counted before the rows are taken out. Row 1
    // moved to gap 2 therefore stays where it is and makes no step, while row 0 moved to gap 3
    // lands at the end.
    const std::vector<Case> cases{
        {"rename to blanks",
         [](WorkspaceActions& a) {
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
             return t.collectionOrder() == QStringList{"c2", "c3", "c1"};
         }},
        {"two to the top",
         [](WorkspaceActions& a) {
             a.collections().moveCollections({1, 2}, 0);
         },
         "Reorder Collections",
         [](SidebarItems& t) {
             // Lifting c2 and c3 above c1 gives the same order as moving c1 to the end, and the
             // moved rows keep their order among themselves.
             return t.collectionOrder() == QStringList{"c2", "c3", "c1"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.renaming = SidebarItem::collection(ID<TaskCollection>("c1"));
        const quint64 step = undo.undoStepSerial();
        c.command(actions);
        // The serial changes exactly when the case names an undo step, so a blank or unchanged
        // name must not leave an empty step behind.
        EXPECT_EQ(undo.undoStepSerial() != step, c.undoName.has_value());
        if (!c.undoName)
            continue;
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(*c.undoName));
        ASSERT_TRUE(waitUntil([&] { return c.applied(*this); }));
        undo.undo();
        // Undo, redo and the last undo are each awaited, since the store catches up later. The
        // last one restores the seeded names and order for the next case.
        ASSERT_TRUE(waitUntil([&] { return !c.applied(*this); }));
        undo.redo();
        ASSERT_TRUE(waitUntil([&] { return c.applied(*this); }));
        published([&] { undo.undo(); });
    }

    // The selection is on c2: deleting c3 must leave it there, and deleting c2 itself must clear
    // it.
    navigation.select(SidebarItem::collection(ID<TaskCollection>("c2")));
    // Confirming just puts up the question; the deletion is the separate call below.
    actions.collections().confirmDeleteCollection(ID<TaskCollection>("c3"));
    EXPECT_EQ(navigation.presentationStore.pendingDialog(),
              std::optional<PendingDialog>(
                  PendingDialog{PendingDialog::DeleteCollection{ID<TaskCollection>("c3")}}));
    published([&] { actions.collections().deleteCollection(ID<TaskCollection>("c3")); });
    EXPECT_FALSE(navigation.presentationStore.pendingDialog());
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Delete C3"));
    EXPECT_EQ(actions.collections().selectedCollectionId(), ID<TaskCollection>("c2"));
    published([&] { actions.collections().deleteCollection(ID<TaskCollection>("c2")); });
    EXPECT_FALSE(actions.collections().selectedCollectionId());
    // The feedback counter stands at two after the two deletions.
    EXPECT_EQ(actions.warningFeedback(), 2);
    published([&] { undo.undo(); });
    EXPECT_TRUE(store.collection(ID<TaskCollection>("c2")));
}

TEST_F(SidebarItems, NewHeadersGoBelowTheLastSelectedRow) {
    struct Case {
        const char* name;
        SidebarItem page;
        QStringList selected;
        // The page's rows after, with the header as "H"; empty: nothing is made.
        QStringList rows;
    };
    // The selected ids are given as p2, p1, yet "last" means last in page order: p2 comes after p1
    // on the page, so the header lands between p2 and par.
    const std::vector<Case> cases{
        {"not on Today", SidebarItem::list(GtdList::today), {}, {}},
        {"nothing selected: the end",
         SidebarItem::project(ID<Project>("p")),
         {},
         {"p1", "p2", "par", "s1", "s2", "H"}},
        {"below the last selected",
         SidebarItem::project(ID<Project>("p")),
         {"p2", "p1"},
         {"p1", "p2", "H", "par", "s1", "s2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.select(c.page);
        navigation.selected = taskIdSet(c.selected);
        // Cleared so that the id read below can come only from this case's new header.
        navigation.expanded.reset();
        // The availability check has to agree with what newHeader then does.
        EXPECT_EQ(actions.headings().canAddHeader(), !c.rows.isEmpty());
        const quint64 step = undo.undoStepSerial();
        actions.headings().newHeader();
        // The command is called even where it is unavailable and must do nothing by itself.
        if (c.rows.isEmpty()) {
            EXPECT_EQ(undo.undoStepSerial(), step);
            continue;
        }
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Header"));
        ASSERT_TRUE(navigation.expanded);
        // The header's id is not known beforehand, so it is taken from the row the command expands
        // and replaced by "H" before the rows are compared.
        const QString header = navigation.expanded->rawValue;
        // The row is expanded before the store is sure to have it, hence the wait.
        ASSERT_TRUE(waitUntil([&] { return store.task(*navigation.expanded).has_value(); }));
        EXPECT_EQ(stored(header.toUtf8().constData()).type, TaskType::header);
        QStringList rows = idsOf(actions.pages().listModel().tasks());
        rows.replaceInStrings(header, QStringLiteral("H"));
        EXPECT_EQ(rows, c.rows);
        published([&] { undo.undo(); });
    }
}

TEST_F(SidebarItems, NewProjectsFindTheirArea) {
    struct Case {
        const char* name;
        std::optional<ID<Area>> given;
        std::optional<ID<Area>> focus;
        SidebarItem current;
        std::optional<ID<Area>> area;
    };
    // Where no area is given, a focused area wins over the current project's: with au focused and
    // ph selected the project goes to au, although ph is in home. A list page offers no area, so
    // the project gets none.
    const std::vector<Case> cases{
        {"the area of the selected project", std::nullopt, std::nullopt,
         SidebarItem::project(ID<Project>("ph")), ID<Area>("home")},
        {"the focused area first", std::nullopt, ID<Area>("au"), SidebarItem::project(ID<Project>("ph")),
         ID<Area>("au")},
        {"a list has none", std::nullopt, std::nullopt, SidebarItem::list(GtdList::today), std::nullopt},
        {"the given one", ID<Area>("au"), std::nullopt, SidebarItem::list(GtdList::today), ID<Area>("au")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.sidebarFocus = c.focus;
        navigation.select(c.current);
        // Both areas start folded, so the check below shows that the receiving one is opened to
        // reveal the new project.
        navigation.foldedAreas = {ID<Area>("home"), ID<Area>("au")};
        published([&] { actions.sidebarItems().newProject(c.given); });
        EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Project"));
        ASSERT_TRUE(navigation.renaming);
        // The new project is put straight into renaming, which is where its id is found. It is
        // stored with an empty name until the user types one.
        const ID<Project> created = *navigation.renaming->get<ID<Project>>();
        EXPECT_EQ(navigation.currentItem(), SidebarItem::project(created));
        const Project project = *store.project(created);
        EXPECT_TRUE(project.name.isEmpty());
        EXPECT_EQ(project.areaId, c.area);
        if (c.area) {
            EXPECT_FALSE(navigation.foldedAreas.contains(*c.area));
        }
        published([&] { undo.undo(); });
        EXPECT_FALSE(store.project(created));
    }
}

TEST_F(SidebarItems, PendingItemsAreCreatedWithTheirDefaultNames) {
    navigation.select(SidebarItem::list(GtdList::inbox));
    navigation.pending = PendingNewItem{PendingNewItem::NewArea{}};
    // A name of spaces counts as none, so the area gets its default name. The current page does
    // not change, unlike newProject, which selects what it makes.
    published([&] { actions.sidebarItems().commitPendingNewItem(QStringLiteral("  ")); });
    EXPECT_FALSE(navigation.pending);
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Area"));
    EXPECT_TRUE(store.areaNamed(u"New Area"));
    EXPECT_EQ(navigation.currentItem(), SidebarItem::list(GtdList::inbox));

    // The pending item carries both an area and a place before ph.
    navigation.pending = PendingNewItem{
        PendingNewItem::NewProject{ID<Area>("home"), RankPosition<ID<Project>>::before(ID<Project>("ph"))}};
    published([&] { actions.sidebarItems().commitPendingNewItem(QString()); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("New Project"));
    ASSERT_TRUE(waitUntil([&] { return store.projectNamed(u"New Project").has_value(); }));
    const Project created = *store.projectNamed(u"New Project");
    EXPECT_EQ(created.areaId, ID<Area>("home"));
    // One step: the project and its place go together.
    undo.undo();
    // A single undo has to remove the project completely.
    EXPECT_TRUE(waitUntil([&] { return !store.project(created.id); }));

    navigation.pending = PendingNewItem{PendingNewItem::NewTag{}};
    // Typed names are trimmed, so " Focus " is stored as "Focus".
    actions.sidebarItems().commitPendingNewItem(QStringLiteral(" Focus "));
    EXPECT_TRUE(waitUntil([&] { return store.tagNamed(u"Focus").has_value(); }));

    const quint64 step = undo.undoStepSerial();
    // Committing with nothing pending and cancelling a pending area must both leave the undo stack
    // untouched.
    actions.sidebarItems().commitPendingNewItem(QStringLiteral("Nothing pending"));
    navigation.pending = PendingNewItem{PendingNewItem::NewArea{}};
    actions.sidebarItems().cancelPendingNewItem();
    EXPECT_FALSE(navigation.pending);
    EXPECT_EQ(undo.undoStepSerial(), step);
}

TEST_F(SidebarItems, RenamingAnItemKeepsANameItHad) {
    struct Case {
        const char* name;
        SidebarItem item;
        const char* typed;
        std::optional<const char*> undoName;
        std::function<bool(SidebarItems&)> applied;
    };
    // Blank input keeps an existing name without a step: ph stays "House". An item that never had
    // a name gets its default instead, so pu becomes "New Project" and that counts as a rename.
    const std::vector<Case> cases{
        {"a project to blanks", SidebarItem::project(ID<Project>("ph")), "  ", std::nullopt, nullptr},
        {"an unnamed project to blanks", SidebarItem::project(ID<Project>("pu")), " ", "Rename",
         [](SidebarItems& t) {
             return t.store.project(ID<Project>("pu"))->name == QStringLiteral("New Project");
         }},
        {"a project", SidebarItem::project(ID<Project>("ph")), " Home work ", "Rename",
         [](SidebarItems& t) {
             return t.store.project(ID<Project>("ph"))->name == QStringLiteral("Home work");
         }},
        {"an unnamed area to blanks", SidebarItem::area(ID<Area>("au")), "", "Rename",
         [](SidebarItems& t) { return t.store.area(ID<Area>("au"))->name == QStringLiteral("New Area"); }},
        {"a collection", SidebarItem::collection(ID<TaskCollection>("c1")), "Mine", "Rename",
         [](SidebarItems& t) {
             return t.store.collection(ID<TaskCollection>("c1"))->name == QStringLiteral("Mine");
         }},
        {"a list", SidebarItem::list(GtdList::today), "Now", std::nullopt, nullptr},
        {"a project that is gone", SidebarItem::project(ID<Project>("gone")), "X", std::nullopt, nullptr},
        {"the cue it has", SidebarItem::area(ID<Area>("home")), "", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.renaming = c.item;
        const quint64 step = undo.undoStepSerial();
        // This case is picked out by its label and sets the cue home already has; changing the
        // label would send it down the rename path.
        if (QString::fromUtf8(c.name) == QStringLiteral("the cue it has"))
            actions.sidebarItems().setAreaCue(ID<Area>("home"), QStringLiteral("red"));
        else
            actions.sidebarItems().renameSidebarItem(c.item, QString::fromUtf8(c.typed));
        EXPECT_EQ(undo.undoStepSerial() != step, c.undoName.has_value());
        if (!c.undoName)
            continue;
        // A rename that goes through also ends the editing state.
        EXPECT_FALSE(navigation.renaming);
        EXPECT_EQ(undo.undoActionName(), QString::fromUtf8(*c.undoName));
        ASSERT_TRUE(waitUntil([&] { return c.applied(*this); }));
        undo.undo();
        ASSERT_TRUE(waitUntil([&] { return !c.applied(*this); }));
    }
    // Clearing a cue is a change and gets its own step, whereas setting the same colour again
    // above made none.
    published([&] { actions.sidebarItems().setAreaCue(ID<Area>("home"), std::nullopt); });
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Cue Colour"));
    EXPECT_FALSE(store.area(ID<Area>("home"))->cueColor);
    actions.sidebarItems().toggleAreaDetails(ID<Area>("home"));
    EXPECT_TRUE(navigation.areasWithDetails.contains(ID<Area>("home")));
}

} // namespace
} // namespace vorlenk::test
