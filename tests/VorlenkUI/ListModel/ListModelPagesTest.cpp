/*
 * Compares whole pages, from sidebar item to rendered sections, with text written out for the
 * fixture's workspace. The tables pair an item with its expected sections or with its title, glyph
 * and creation context, and a loop builds each page through the fixture. Expected sections list
 * their rows in full, so a record added to SetUp can change lines in several cases. Missing
 * records, folded projects and status grouping have tests of their own.
 */
#include "ListModelFixture.h"

namespace vorlenk {
namespace {

using test::render;

// sections is in the format of renderSection. An empty vector means a page without sections, which
// is not the same as a section without rows.
struct PageCase {
    const char* name;
    std::optional<SidebarItem> page;
    ListModel::ViewState state;
    std::vector<std::string> sections;
};

class ListModelPagesTest : public test::ListModelFixture {};

// A task can be on several pages. due1 is due today, so Today lists it in the due section, and
// Anytime has it in main. On Today sub2 brings ^par along, because par is not in Today itself; on
// Anytime par is a task row with both subtasks unfolded.
TEST_F(ListModelPagesTest, EveryPageKindHasItsSectionsAndRows) {
    // On Upcoming the daily series gives one ghost, for 2 June, its first day without a written
    // occurrence, and none for 3 June, when up1 starts. Someday and Waiting For show that an area
    // gets a section ahead of its project even when it has no rows of its own.
    const std::vector<PageCase> cases = {
        {"no page", std::nullopt, {}, {"main flat uncategorized rd v=inbox: in1 in2"}},
        {"inbox", SidebarItem::list(GtdList::inbox), {}, {"main flat uncategorized rd v=inbox: in1 in2"}},
        {"today",
         SidebarItem::list(GtdList::today),
         {},
         {"main flat uncategorized d v=today: today1",
          "plan-project-p-home project:p-home project-p-home d v=today: ^par >sub2",
          "due todayDue today-due rd v=today: due1 daily-1"}},
        {"upcoming",
         SidebarItem::list(GtdList::upcoming),
         {},
         {"date-day:2024-06-02 date:day:2024-06-02 date-group-0 rd v=scheduled: ghost:daily:2024-06-02",
          "date-day:2024-06-03 date:day:2024-06-03 date-group-1 rd v=scheduled: up1"}},
        {"anytime",
         SidebarItem::list(GtdList::anytime),
         {},
         {"main flat uncategorized d v=anytime: any-loose due1",
          "project-p-loose project:p-loose project-p-loose d v=anytime: any-p daily-1",
          "area-home area:home area-home d v=anytime: any-home",
          "project-p-home project:p-home project-p-home d v=anytime: par >sub1 >sub2"}},
        {"someday",
         SidebarItem::list(GtdList::someday),
         {},
         {"main flat uncategorized d v=someday_maybe: ", "area-home area:home area-home d v=someday_maybe: ",
          "project-p-home project:p-home project-p-home d v=someday_maybe: some1"}},
        {"waiting for",
         SidebarItem::list(GtdList::waitingFor),
         {},
         {"main flat uncategorized d v=waiting_for: ", "area-work area:work area-work d v=waiting_for: ",
          "project-p-work project:p-work project-p-work d v=waiting_for: wait1"}},
        {"delegated",
         SidebarItem::list(GtdList::delegated),
         {},
         {"main flat uncategorized d v=delegated: del1"}},
        {"project",
         SidebarItem::project(ID<Project>("p-home")),
         {},
         {"main flat project-p-home d: #hdr par >sub1 >sub2 some1",
          "logged logged:p-home project-p-home c: logged-done1"}},
        {"area",
         SidebarItem::area(ID<Area>("home")),
         {},
         {"main flat area-home d: any-home",
          "project-p-home project:p-home project-p-home d: #hdr par >sub1 >sub2 some1"}},
        {"tag",
         SidebarItem::tag(ID<Tag>("t1")),
         {},
         {"main looseTags uncategorized d: in2",
          "area-home-1 area:home area-home d: ", "project-p-home project:p-home project-p-home d: par"}},
        {"collection",
         SidebarItem::collection(ID<TaskCollection>("c-flag")),
         {},
         {"main looseTags uncategorized d: any-loose", "area-home-1 area:home area-home d: ",
          "project-p-home project:p-home project-p-home d: ^par >sub2"}},
        {"broken collection", SidebarItem::collection(ID<TaskCollection>("c-broken")), {}, {}},
        {"plan",
         SidebarItem::plan(ID<Plan>("pl-1")),
         {},
         {"plan-arealess flat uncategorized d: in1",
          "plan-project-p-loose project:p-loose project-p-loose d: any-p",
          "plan-area-home area:home area-home d: any-home",
          "plan-project-p-home project:p-home project-p-home d: par >sub1 >sub2 some1"}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(render(page(c.page, c.state)), c.sections);
    }
}

// createContext is written in the order list, project, area, and empty braces leave a part unset.
struct FieldsCase {
    const char* name;
    std::optional<SidebarItem> page;
    QString title;
    Glyph glyph;
    GtdTransitions::ViewContext createContext;
    std::optional<ID<Project>> projectId;
    std::optional<ID<Area>> areaId;
};

TEST_F(ListModelPagesTest, EveryPageHasItsTitleGlyphAndCreationContext) {
    const auto system = [](const char* name) { return Glyph::system(QString::fromUtf8(name)); };
    const ID<Project> pHome("p-home");
    // SetUp writes no project with this id, so the page has nothing but the id to go by.
    const ID<Project> gone("p-gone");
    const ID<Area> home("home");
    // A project page takes its area from the project record, so p-home gives home in createContext
    // and in areaId. A deleted project has an empty title and no area but keeps its id, and a
    // deleted area keeps its id too. Tag, collection and plan pages leave the context and both ids
    // unset. An unknown icon and a missing collection both end in the folder glyph.
    const std::vector<FieldsCase> cases = {
        {"no page", std::nullopt, "Inbox", system("tray"), {GtdList::inbox, {}, {}}, {}, {}},
        {"inbox",
         SidebarItem::list(GtdList::inbox),
         "Inbox",
         system("tray"),
         {GtdList::inbox, {}, {}},
         {},
         {}},
        {"today",
         SidebarItem::list(GtdList::today),
         "Today",
         system("star"),
         {GtdList::today, {}, {}},
         {},
         {}},
        {"upcoming",
         SidebarItem::list(GtdList::upcoming),
         "Upcoming",
         system("calendar"),
         {GtdList::upcoming, {}, {}},
         {},
         {}},
        {"anytime",
         SidebarItem::list(GtdList::anytime),
         "Anytime",
         system("ellipsis"),
         {GtdList::anytime, {}, {}},
         {},
         {}},
        {"someday",
         SidebarItem::list(GtdList::someday),
         "Someday",
         Glyph::lucide(LucideIcon::telescope),
         {GtdList::someday, {}, {}},
         {},
         {}},
        {"waiting for",
         SidebarItem::list(GtdList::waitingFor),
         "Waiting For",
         system("timer"),
         {GtdList::waitingFor, {}, {}},
         {},
         {}},
        {"delegated",
         SidebarItem::list(GtdList::delegated),
         "Delegated",
         system("person"),
         {GtdList::delegated, {}, {}},
         {},
         {}},
        {"project",
         SidebarItem::project(pHome),
         "House",
         system("circle.circle"),
         {{}, pHome, home},
         pHome,
         home},
        {"deleted project",
         SidebarItem::project(gone),
         "",
         system("circle.circle"),
         {{}, gone, {}},
         gone,
         {}},
        {"area",
         SidebarItem::area(home),
         "Home",
         Glyph::lucide(LucideIcon::package),
         {{}, {}, home},
         {},
         home},
        {"deleted area",
         SidebarItem::area(ID<Area>("gone")),
         "",
         Glyph::lucide(LucideIcon::package),
         {{}, {}, ID<Area>("gone")},
         {},
         ID<Area>("gone")},
        {"tag", SidebarItem::tag(ID<Tag>("t1")), "Errands", system("tag"), {}, {}, {}},
        {"deleted tag", SidebarItem::tag(ID<Tag>("gone")), "", system("tag"), {}, {}, {}},
        // The icon id is looked up in lower case.
        {"collection",
         SidebarItem::collection(ID<TaskCollection>("c-flag")),
         "Flagged",
         system("star"),
         {},
         {},
         {}},
        {"collection with an unknown icon",
         SidebarItem::collection(ID<TaskCollection>("c-broken")),
         "Broken",
         system("folder"),
         {},
         {},
         {}},
        {"deleted collection",
         SidebarItem::collection(ID<TaskCollection>("gone")),
         "",
         system("folder"),
         {},
         {},
         {}},
        {"plan", SidebarItem::plan(ID<Plan>("pl-1")), "Weekend", system("sparkles"), {}, {}, {}},
        {"deleted plan", SidebarItem::plan(ID<Plan>("gone")), "", system("sparkles"), {}, {}, {}},
    };
    // The expected fields are the same with and without status grouping, so the whole table runs
    // twice against the same values.
    for (const bool statusGrouped : {false, true}) {
        ListModel::ViewState state;
        state.statusGrouped = statusGrouped;
        for (const FieldsCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (statusGrouped ? ", grouped by status" : ""));
            const ListModel model = page(c.page, state);
            EXPECT_EQ(model.title, c.title);
            EXPECT_EQ(model.glyph, c.glyph);
            EXPECT_EQ(model.createContext, c.createContext);
            EXPECT_EQ(model.projectId, c.projectId);
            EXPECT_EQ(model.areaId, c.areaId);
        }
    }
}

// Project, collection and plan pages have no sections when their record is missing, while an area
// page still gets its main section, built from the id.
TEST_F(ListModelPagesTest, MissingRecordsGiveEmptyPages) {
    const std::vector<std::pair<const char*, SidebarItem>> pages = {
        {"project", SidebarItem::project(ID<Project>("gone"))},
        {"area", SidebarItem::area(ID<Area>("gone"))},
        {"collection", SidebarItem::collection(ID<TaskCollection>("gone"))},
        {"plan", SidebarItem::plan(ID<Plan>("gone"))},
    };
    for (const auto& [name, item] : pages) {
        SCOPED_TRACE(name);
        const ListModel model = page(item);
        if (item.get<ID<Area>>())
            EXPECT_EQ(render(model), std::vector<std::string>{"main flat area-gone d: "});
        else
            EXPECT_TRUE(model.sections.empty());
        // The area page has a section without rows and still counts as empty, so isEmpty is not
        // the same as having no sections.
        EXPECT_TRUE(model.isEmpty());
    }
    // A tag without tasks still gets its loose section.
    EXPECT_EQ(render(page(SidebarItem::tag(ID<Tag>("gone")))),
              std::vector<std::string>{"main looseTags uncategorized d: "});
}

TEST_F(ListModelPagesTest, CollapsedProjectsKeepTheirRows) {
    ListModel::ViewState state;
    state.collapsedProjects = {ID<Project>("p-home"), ID<Project>("p-loose")};
    // The extra parentheses around the vector are needed because braces do not group macro
    // arguments: the commas between its strings would split it into several.
    EXPECT_EQ(render(page(SidebarItem::list(GtdList::anytime), state)),
              (std::vector<std::string>{
                  "main flat uncategorized d v=anytime: any-loose due1",
                  "project-p-loose project:p-loose project-p-loose cd v=anytime: any-p daily-1",
                  "area-home area:home area-home d v=anytime: any-home",
                  "project-p-home project:p-home project-p-home cd v=anytime: par >sub1 >sub2"}));
    // Index 1 is p-loose, behind the tasks without an area. On the collection page below, index 2
    // is p-home, behind the loose rows and the home area.
    EXPECT_EQ(render(page(SidebarItem::plan(ID<Plan>("pl-1")), state))[1],
              "plan-project-p-loose project:p-loose project-p-loose cd: any-p");
    EXPECT_EQ(render(page(SidebarItem::collection(ID<TaskCollection>("c-flag")), state))[2],
              "project-p-home project:p-home project-p-home cd: ^par >sub2");
    // On Today p-home is the second section and holds ^par and >sub2. Folded, it has no visible
    // rows, but tasks() still gives both tasks, the absent parent included, hence the count of 2.
    const ListModel today = page(SidebarItem::list(GtdList::today), state);
    EXPECT_TRUE(today.sections[1].isCollapsed);
    EXPECT_TRUE(today.sections[1].visibleRows().empty());
    EXPECT_EQ(today.sections[1].tasks().size(), 2u);
}

TEST_F(ListModelPagesTest, GroupingByStatusLeavesListAndPlanPagesAlone) {
    for (const SidebarItem& item :
         {SidebarItem::list(GtdList::anytime), SidebarItem::list(GtdList::today),
          SidebarItem::list(GtdList::upcoming), SidebarItem::plan(ID<Plan>("pl-1"))}) {
        // These items have no case name, so the text of the first section serves as one; front()
        // needs each listed page to have a section.
        SCOPED_TRACE(test::renderSection(page(item).sections.front()));
        // The models are compared directly, without going through the rendered text.
        EXPECT_EQ(page(item, grouped()), page(item));
        EXPECT_FALSE(ListModel::supportsStatusGrouping(item));
    }
    // Without a selected page the inbox is shown, and that does not support grouping either.
    EXPECT_FALSE(ListModel::supportsStatusGrouping(std::nullopt));
    // supportsStatusGrouping is given the item alone and no store, so these ids need not exist.
    for (const SidebarItem& item :
         {SidebarItem::project(ID<Project>("p")), SidebarItem::area(ID<Area>("a")),
          SidebarItem::tag(ID<Tag>("t")), SidebarItem::collection(ID<TaskCollection>("c"))})
        EXPECT_TRUE(ListModel::supportsStatusGrouping(item));
}

} // namespace
} // namespace vorlenk
