/*
 * Tests two context menus, "Move to" and "Add to Plan", as trees of entries built from a seeded
 * workspace. A tree is compared as a text outline and triggered by an index path such as "0/2",
 * meaning the third child of the first entry. Effects are then read from the store, the undo
 * manager and the navigation state. Where a test needs its own workspace, it creates a fixture
 * object inside the test body and has to call setup and teardown itself.
 */
#include "VorlenkUI/Commands/CommandsFixture.h"
#include "VorlenkUI/ListMenus/ListMenus.h"
#include "VorlenkUI/ListMenus/MoveDestinations.h"

namespace vorlenk::test {
namespace {

// Every expected submenu begins with these seven in this order, whatever projects and areas exist.
const QStringList sevenLists{"Inbox", "Today", "Upcoming…", "Anytime", "Someday", "Waiting For", "Delegated"};

// The catalogue is built over workspaces made per case: the fixture's project p ("Plans") is taken out
// of the open ones or kept as each case says.
class MoveCatalogue : public CommandsFixture {
public:
    // Has to be assigned before SetUp(), or the seeding misses it. It may stay empty, which leaves
    // the base workspace as it is.
    std::function<void(MoveCatalogue&)> extra;
    void seed() override {
        CommandsFixture::seed();
        if (extra)
            extra(*this);
    }
};

TEST(MoveDestinations, TheCatalogueFollowsTheOpenProjectsAndAreas) {
    struct Case {
        const char* name;
        std::function<void(MoveCatalogue&)> seed;
        QStringList submenu;
    };
    // Writes project p again under the same id, now completed, which takes it out of the open
    // projects.
    const auto moveAwayPlans = [](MoveCatalogue& f) {
        f.putProject("p", "Plans", std::nullopt, [](Project& p) { p.isCompleted = true; });
    };
    const std::vector<Case> cases{
        {"no areas, no open projects", moveAwayPlans, sevenLists},
        {"loose projects without any area", {}, sevenLists + QStringList{"—", "Plans"}},
        {"an area without open projects stands alone",
         [&](MoveCatalogue& f) {
             moveAwayPlans(f);
             f.putArea("home", "Home");
         },
         sevenLists + QStringList{"—", "Home"}},
        {"areas in order, projects grouped, loose ones first",
         [](MoveCatalogue& f) {
             // The lists, Plans, Home, Garden, Work and Report make twelve places, as logged and
             // trashed projects do not count. Twelve is the most the submenu takes: one more open
             // project or area here would turn "Move to" into a single entry that opens the
             // picker, and this outline would no longer fit.
             f.putArea("home", "Home");
             f.putArea("work", "Work");
             f.putProject("garden", "Garden", ID<Area>("home"));
             f.putProject("report", "Report", ID<Area>("work"));
             f.putProject("logged", "Logged", ID<Area>("work"), [](Project& p) { p.isLogged = true; });
             f.putProject("trashed", "Trashed", std::nullopt, [](Project& p) { p.isTrashed = true; });
         },
         sevenLists + QStringList{"—", "Plans", "—", "Home", "Garden", "—", "Work", "Report"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework does not drive an object made by hand. TestBody() is pure virtual and
        // needs a body for the type to be created, and finish() gives the loop a way to run
        // TearDown() for each case.
        struct Run : MoveCatalogue {
            void TestBody() override {}
            void finish() { TearDown(); }
        } run;
        run.extra = c.seed;
        run.SetUp();
        QStringList submenu = MenuEntry::outline(
            {ListMenus::moveTo(run.actions, run.actions.moves(), CommandsFixture::taskIdList({"a"}))});
        // The first line is the "Move to" entry itself. The children below it are set in by two
        // characters, which are cut off so that bare titles remain.
        submenu.removeFirst();
        for (QString& line : submenu)
            line.remove(0, 2);
        EXPECT_EQ(submenu, c.submenu);
        // Each destination is offered once.
        QStringList places = submenu;
        // Separators repeat by design and would spoil the count; after that, a set as large as the
        // list proves there are no duplicates.
        places.removeAll(QStringLiteral("—"));
        EXPECT_EQ(qsizetype(QSet<QString>(places.begin(), places.end()).size()), places.size());
        const MoveDestinations catalogue = MoveDestinations::make(run.store);
        EXPECT_EQ(catalogue.lists.size(), 7u);
        EXPECT_EQ(catalogue.lists[2].kind, MoveDestination::Kind::list(GtdList::upcoming));
        run.finish();
    }
}

class PlanMenus : public CommandsFixture {
public:
    // Three plans share sort order 1, with ids running against their names, so only the name can
    // produce Apple, mango, zebra. "Zulu first" would come last by name but leads through its sort
    // order of 0.
    void seed() override {
        CommandsFixture::seed();
        Plan later = putPlan("z", "zebra");
        Plan first = putPlan("y", "Apple");
        Plan mid = putPlan("x", "mango", {ID<TaskItem>("a")});
        later.sortOrder = first.sortOrder = mid.sortOrder = 1;
        // putPlan() has already stored each plan and the new sort order is set on the returned
        // copy, so it reaches the store only with this second put.
        put(later), put(first), put(mid);
        Plan top = putPlan("w", "Zulu first");
        top.sortOrder = 0;
        put(top);
        put(with("hd", [](TaskItem& t) { t.type = TaskType::header, t.projectId = ID<Project>("p"); }));
    }
};

TEST_F(PlanMenus, EveryPlanIsListedBySortOrderThenNameIgnoringCase) {
    const QStringList outline = MenuEntry::outline(
        {ListMenus::addToPlan(actions, actions.plans(), CommandsFixture::taskIdList({"a"}))});
    EXPECT_EQ(outline, (QStringList{"> Add to Plan", "  Zulu first", "  Apple", "  mango", "  zebra", "  —",
                                    "  New Plan…"}));
}

TEST_F(PlanMenus, ChoosingAPlanAddsTheTargetsThatStillExistAndAreNoHeaders) {
    struct Case {
        const char* name;
        std::vector<ID<TaskItem>> targets;
        QStringList added;
        bool undoStep;
    };
    // Targets are filtered one by one: "gone" and the header hd drop out while c from the same
    // selection is still added. The entry can be chosen in each case, even when nothing is left to
    // add.
    const std::vector<Case> cases{
        {"one task", CommandsFixture::taskIdList({"b"}), {"b"}, true},
        // Issued all the same; the plan already lists it, so nothing changes and no step is made.
        {"a task already in the plan", CommandsFixture::taskIdList({"a"}), {}, false},
        {"deleted and header ids are dropped", CommandsFixture::taskIdList({"gone", "hd", "c"}), {"c"}, true},
        {"only headers adds nothing", CommandsFixture::taskIdList({"hd"}), {}, false},
        {"only deleted tasks adds nothing", CommandsFixture::taskIdList({"gone"}), {}, false},
    };
    for (const Case& c : cases) {
        // The cases share one workspace and the plan grows from case to case, so additions are
        // measured against its content just before the choice.
        const std::vector<ID<TaskItem>> before = store.plan(ID<Plan>("x"))->taskIds;
        const quint64 serial = undo.undoStepSerial();
        const std::vector<MenuEntry> menu{ListMenus::addToPlan(actions, actions.plans(), c.targets)};
        // "mango" is the third plan.
        EXPECT_TRUE(MenuEntry::activate(menu, QStringLiteral("0/2"))) << c.name;
        // An expected undo step can be waited for, but the absence of one cannot, so that branch
        // only pumps events to give a stray command the chance to show up.
        if (c.undoStep)
            ASSERT_TRUE(waitUntil([&] { return undo.undoStepSerial() != serial; })) << c.name;
        else
            pump();
        EXPECT_EQ(undo.undoStepSerial() != serial, c.undoStep) << c.name;
        QStringList added;
        ASSERT_TRUE(waitUntil([&] { return store.plan(ID<Plan>("x"))->taskIds.size() >= before.size(); }));
        pump();
        const std::vector<ID<TaskItem>> after = store.plan(ID<Plan>("x"))->taskIds;
        for (const ID<TaskItem>& id : after)
            if (std::find(before.begin(), before.end(), id) == before.end())
                added << id.rawValue;
        EXPECT_EQ(added, c.added) << c.name;
    }
}

TEST_F(PlanMenus, NewPlanOpensTheEditorForANewPlanAndAddsNothing) {
    const std::vector<MenuEntry> menu{
        ListMenus::addToPlan(actions, actions.plans(), CommandsFixture::taskIdList({"b"}))};
    const quint64 serial = undo.undoStepSerial();
    // The separator takes up an index too: four plans are 0 to 3, the separator is 4 and "New
    // Plan…" is 5.
    EXPECT_TRUE(MenuEntry::activate(menu, QStringLiteral("0/5")));
    EXPECT_EQ(navigation.presentationStore.planEditor(), PlanEditorTarget::create());
    pump();
    EXPECT_EQ(undo.undoStepSerial(), serial);
    const std::vector<MenuEntry> project{
        ListMenus::addProjectToPlan(actions, actions.plans(), ID<Project>("p"))};
    // The project's menu lists plans in the same order, so index 1 is Apple, stored under id y.
    published([&] { EXPECT_TRUE(MenuEntry::activate(project, QStringLiteral("0/1"))); });
    EXPECT_TRUE(store.plan(ID<Plan>("y"))->contains(ID<Project>("p")));
    EXPECT_EQ(undo.undoActionName(), QStringLiteral("Add to Apple"));
}

TEST(PlanMenusEmpty, AWorkspaceWithoutPlansOffersOnlyNewPlan) {
    // Builds on the plain fixture because PlanMenus would seed plans. With none to list, the
    // separator disappears as well and "New Plan…" stands alone.
    struct Run : CommandsFixture {
        void TestBody() override {}
        void finish() { TearDown(); }
    } run;
    run.SetUp();
    EXPECT_EQ(MenuEntry::outline({ListMenus::addToPlan(run.actions, run.actions.plans(),
                                                       CommandsFixture::taskIdList({"a"}))}),
              (QStringList{"> Add to Plan", "  New Plan…"}));
    run.finish();
}

} // namespace
} // namespace vorlenk::test
