#include "ShellFixture.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Shell/Window/AddControl.h"

namespace vorlenk::test {
namespace {

// The window's add button over the fixture workspace: what it offers follows the screen, and its entries
// run only what the menu offers now.
class AddControlModelTest : public ShellFixture {
public:
    std::unique_ptr<AddControl> control;

    void SetUp() override {
        ShellFixture::SetUp();
        control = std::make_unique<AddControl>(stores->store(), stores->navigation(),
                                               stores->actions().addControl(), stores->actions().creation());
    }
    QStringList offered() const {
        QStringList commands;
        for (const QVariant& entry : control->entries())
            commands << entry.toMap().value(QStringLiteral("command")).toString();
        return commands;
    }
};

TEST_F(AddControlModelTest, TheButtonAndItsMenuFollowTheScreen) {
    struct Case {
        const char* name;
        std::function<void()> show;
        bool shown;
        QString tapTitle;
        QStringList menu;
    };
    NavigationStore& navigation = stores->navigation();
    const std::vector<Case> cases{
        {"the Inbox",
         [&] { navigation.select(SidebarItem::list(GtdList::inbox)); },
         true,
         "New Task",
         {"newProject", "newArea"}},
        {"Today",
         [&] { navigation.select(SidebarItem::list(GtdList::today)); },
         true,
         "New Task",
         {"newPlan", "newProject", "newArea"}},
        {"an area",
         [&] { navigation.select(SidebarItem::area(home)); },
         true,
         "New Task",
         {"newProject", "newHeader", "newArea"}},
        {"the Logbook", [&] { navigation.showView(AppView::logbook); }, false, "", {}},
        {"Tags without a tag", [&] { navigation.showView(AppView::tags); }, true, "New Tag", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        navigation.showView(AppView::lists);
        c.show();
        EXPECT_EQ(control->shown(), c.shown);
        EXPECT_EQ(control->tapTitle(), c.tapTitle);
        // Without a quick-entry panel the menu leaves Inbox Task out.
        EXPECT_EQ(offered(), c.menu);
    }
}

TEST_F(AddControlModelTest, EntriesRunOnlyWhatTheMenuOffersAndInboxTaskOpensQuickEntry) {
    int quickEntries = 0;
    control->setShowQuickEntry([&] { ++quickEntries; });
    stores->navigation().select(SidebarItem::project(garden));
    EXPECT_EQ(offered(), QStringList({"newHeader", "newProject", "newArea", "inboxTask"}));
    const QVariantMap inbox = control->entries().last().toMap();
    EXPECT_EQ(inbox.value(QStringLiteral("title")).toString(), QStringLiteral("Inbox Task"));
    EXPECT_EQ(inbox.value(QStringLiteral("subtitle")).toString(), QStringLiteral("Quick Entry"));
    EXPECT_EQ(inbox.value(QStringLiteral("identifier")).toString(), QStringLiteral("add-inboxTask"));

    EXPECT_TRUE(control->run(QStringLiteral("inboxTask")));
    EXPECT_EQ(quickEntries, 1);
    // Not offered here, or no command at all: nothing runs.
    EXPECT_FALSE(control->run(QStringLiteral("newTag")));
    EXPECT_FALSE(control->run(QStringLiteral("NewHeader")));
    EXPECT_FALSE(stores->navigation().presentation().planEditor().has_value());

    // A click is New Task: an empty row on the page, open for its title.
    control->tap();
    EXPECT_TRUE(stores->navigation().expandedTaskId().has_value());
}

// The button's New Task puts the task at the end of the page, whatever row is selected.
TEST_F(AddControlModelTest, NewTaskGoesToTheEndOfThePage) {
    const ID<TaskItem> bank("6b0f4c1e-0000-4000-8000-000000000006");
    const ID<TaskItem> plants("6b0f4c1e-0000-4000-8000-000000000007");
    NavigationStore& navigation = stores->navigation();
    navigation.select(SidebarItem::list(GtdList::inbox));
    navigation.setSelectedTaskIds({bank});
    ASSERT_TRUE(storePublished(store, *database, [&] { control->tap(); }));
    const std::optional<ID<TaskItem>> opened = navigation.expandedTaskId();
    ASSERT_TRUE(opened.has_value());
    QStringList shown;
    for (const TaskItem& t : stores->actions().pages().listModel().tasks())
        shown << t.id.rawValue.toString();
    EXPECT_EQ(shown, (QStringList{bank.rawValue.toString(), plants.rawValue.toString(),
                                  opened->rawValue.toString()}));
}

// What the button reads of the page after every change is the place of the page's rows, read off its item:
// on every kind of page it is what the page's list model says.
TEST_F(AddControlModelTest, ThePlaceOfThePagesRowsIsTheListModels) {
    NavigationStore& navigation = stores->navigation();
    WorkspaceActions& actions = stores->actions();
    const std::vector<std::pair<const char*, std::function<void()>>> pages{
        {"the Inbox", [&] { navigation.select(SidebarItem::list(GtdList::inbox)); }},
        {"Today", [&] { navigation.select(SidebarItem::list(GtdList::today)); }},
        {"Upcoming", [&] { navigation.select(SidebarItem::list(GtdList::upcoming)); }},
        {"Someday", [&] { navigation.select(SidebarItem::list(GtdList::someday)); }},
        {"a project in no area", [&] { navigation.select(SidebarItem::project(garden)); }},
        {"a project in an area", [&] { navigation.select(SidebarItem::project(kitchen)); }},
        {"a project no longer there", [&] { navigation.select(SidebarItem::project(ID<Project>("gone"))); }},
        {"an area", [&] { navigation.select(SidebarItem::area(home)); }},
        {"an area grouped by status",
         [&] {
             navigation.select(SidebarItem::area(home));
             navigation.setGtdStatusGrouped(true);
         }},
        {"Tags without a tag", [&] { navigation.showView(AppView::tags); }},
        {"Collections without one", [&] { navigation.showView(AppView::collections); }},
        {"Review without a project", [&] { navigation.showView(AppView::review); }},
        {"Forecast", [&] { navigation.showView(AppView::forecast); }},
    };
    for (const auto& [name, show] : pages) {
        SCOPED_TRACE(name);
        navigation.showView(AppView::lists);
        navigation.setGtdStatusGrouped(false);
        show();
        const ListModel model = actions.pages().listModel();
        const ListModel::Context context = actions.pages().listContext();
        EXPECT_EQ(context.createContext, model.createContext);
        EXPECT_EQ(context.projectId, model.projectId);
        EXPECT_EQ(context.areaId, model.areaId);
    }
}

// While the window is off screen the button reads nothing; coming back shows the screen as it is then.
TEST_F(AddControlModelTest, OffScreenTheButtonWaitsForTheWindowToComeBack) {
    NavigationStore& navigation = stores->navigation();
    navigation.select(SidebarItem::list(GtdList::inbox));
    ASSERT_TRUE(control->shown());
    int changes = 0;
    QObject::connect(control.get(), &AddControl::changed, [&] { ++changes; });
    control->setOnScreen(false);
    navigation.showView(AppView::logbook);
    EXPECT_TRUE(control->shown());
    EXPECT_EQ(changes, 0);
    control->setOnScreen(true);
    EXPECT_FALSE(control->shown());
    EXPECT_EQ(changes, 1);
    // Back on screen it follows at once again.
    navigation.showView(AppView::lists);
    EXPECT_TRUE(control->shown());
}

} // namespace
} // namespace vorlenk::test
