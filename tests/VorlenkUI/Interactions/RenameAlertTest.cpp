#include "VorlenkUI/Interactions/RenameAlert.h"

#include "VorlenkCore/Database/Rows/TagRow.h"
#include "VorlenkUI/Trash/TrashFixture.h"
#include "support/Eventually.h"
#include "support/StoreCaughtUp.h"

namespace vorlenk::test {
namespace {

// Area ar "Home", project pj "Garden" in it, project pn without a name, tag tg "Errand".
class RenameAlertTest : public TrashFixture {
public:
    RenameAlert alert{actions.sidebarItems(), store, navigation};

    void seed() override {
        Area home;
        home.id = ID<Area>("ar");
        home.name = QStringLiteral("Home");
        home.createdAt = home.updatedAt = at(2024, 1, 1);
        put(home);
        Project garden = project("pj");
        garden.name = QStringLiteral("Garden");
        garden.areaId = home.id;
        put(garden);
        Project unnamed = project("pn");
        unnamed.name.clear();
        put(unnamed);
        Tag errand;
        errand.id = ID<Tag>("tg");
        errand.name = QStringLiteral("Errand");
        errand.createdAt = errand.updatedAt = at(2024, 1, 1);
        put(errand);
    }

    qsizetype projectsNamed(const QString& name) const {
        qsizetype count = 0;
        for (const Project& project : store.snapshot().projects)
            count += project.name == name;
        return count;
    }
};

TEST_F(RenameAlertTest, TitlePlaceholderAndDraftFollowWhatIsNamed) {
    EXPECT_FALSE(alert.presented());
    const struct {
        const char* name;
        std::function<void(NavigationStore&)> start;
        bool presented;
        const char* title;
        const char* placeholder;
        const char* draft;
    } cases[] = {
        {"renaming a project",
         [](NavigationStore& n) { n.setRenamingItem(SidebarItem::project(ID<Project>("pj"))); }, true,
         "Rename Project", "New Project", "Garden"},
        {"renaming an area", [](NavigationStore& n) { n.setRenamingItem(SidebarItem::area(ID<Area>("ar"))); },
         true, "Rename Area", "New Area", "Home"},
        {"renaming a tag", [](NavigationStore& n) { n.setRenamingItem(SidebarItem::tag(ID<Tag>("tg"))); },
         true, "Rename Tag", "Tag name", "Errand"},
        {"renaming a missing project",
         [](NavigationStore& n) { n.setRenamingItem(SidebarItem::project(ID<Project>("gone"))); }, true,
         "Rename Project", "New Project", ""},
        // A new item comes first, whatever is being renamed.
        {"a new tag while a project is renamed",
         [](NavigationStore& n) {
             n.setRenamingItem(SidebarItem::project(ID<Project>("pj")));
             n.setPendingNewItem(PendingNewItem{PendingNewItem::NewTag{}});
         },
         true, "New Tag", "Tag name", ""},
        {"a new project",
         [](NavigationStore& n) { n.setPendingNewItem(PendingNewItem{PendingNewItem::NewProject{}}); }, true,
         "New Project", "New Project", ""},
        {"a new area",
         [](NavigationStore& n) { n.setPendingNewItem(PendingNewItem{PendingNewItem::NewArea{}}); }, true,
         "New Area", "New Area", ""},
        // A list is not served; its draft is empty, as for any kind without a name to keep.
        {"renaming a list", [](NavigationStore& n) { n.setRenamingItem(SidebarItem::list(GtdList::today)); },
         false, "", "New Project", ""},
        // Nothing is named any more: the draft keeps its last text.
        {"nothing", [](NavigationStore&) {}, false, "", "New Project", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.setPendingNewItem(std::nullopt);
        navigation.setRenamingItem(std::nullopt);
        alert.setDraft(QStringLiteral("left over"));
        c.start(navigation);
        EXPECT_EQ(alert.presented(), c.presented);
        EXPECT_EQ(alert.title(), QString::fromUtf8(c.title));
        EXPECT_EQ(alert.placeholder(), QString::fromUtf8(c.placeholder));
        EXPECT_EQ(alert.draft(), c.draft ? QString::fromUtf8(c.draft) : QStringLiteral("left over"));
    }
    EXPECT_EQ(alert.saveTitle(), QStringLiteral("Save"));
}

TEST_F(RenameAlertTest, SaveAndCancelGoThroughTheCommandLayer) {
    // Only blanks: the area keeps its name and no step is recorded.
    navigation.setRenamingItem(SidebarItem::area(ID<Area>("ar")));
    alert.setDraft(QStringLiteral("   "));
    alert.save();
    EXPECT_FALSE(navigation.renamingItem());
    EXPECT_FALSE(undo.canUndo());
    EXPECT_FALSE(alert.presented());

    // Cancelling the rename of a project without a name gives it the untitled name.
    navigation.setRenamingItem(SidebarItem::project(ID<Project>("pn")));
    published([&] { alert.cancel(); });
    EXPECT_EQ(store.project(ID<Project>("pn"))->name, QStringLiteral("New Project"));

    // A new project saved empty is named "New Project"; a cancelled one is not made.
    const qsizetype before = projectsNamed(QStringLiteral("New Project"));
    navigation.setPendingNewItem(PendingNewItem{PendingNewItem::NewProject{}});
    published([&] { alert.save(); });
    EXPECT_EQ(projectsNamed(QStringLiteral("New Project")), before + 1);
    EXPECT_FALSE(navigation.pendingNewItem());
    navigation.setPendingNewItem(PendingNewItem{PendingNewItem::NewArea{}});
    alert.setDraft(QStringLiteral("Work"));
    alert.cancel();
    EXPECT_FALSE(navigation.pendingNewItem());
    ASSERT_TRUE(storeCaughtUp(store, *database));
    EXPECT_EQ(store.areas().size(), 1u);

    // A new tag named like an existing one selects that tag instead of making a second.
    navigation.show(AppView::tags);
    navigation.setPendingNewItem(PendingNewItem{PendingNewItem::NewTag{}});
    alert.setDraft(QStringLiteral("Errand"));
    alert.save();
    EXPECT_EVENTUALLY_EQ(store.tagTree().flattenAll().size(), 1u);
    EXPECT_EVENTUALLY_EQ(navigation.selectedTagId(), ID<Tag>("tg"));

    // A rename saved with a new name.
    navigation.setRenamingItem(SidebarItem::tag(ID<Tag>("tg")));
    alert.setDraft(QStringLiteral(" Errands "));
    published([&] { alert.save(); });
    EXPECT_EQ(store.tag(ID<Tag>("tg"))->name, QStringLiteral("Errands"));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Rename"));
}

} // namespace
} // namespace vorlenk::test
