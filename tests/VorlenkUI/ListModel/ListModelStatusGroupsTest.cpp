/*
 * Checks pages that are split by status into active, upcoming and someday tasks. Each test builds
 * pages from the fixture's store with the grouped() view state, in places with a filter or folded
 * tasks added, and compares the rendered sections, where s= names the status a section belongs to.
 * Tests that need other data put changed tasks and reload the store first, because the status of a
 * task follows from its stored fields, such as its start date.
 */
#include "ListModelFixture.h"

namespace vorlenk {
namespace {

using test::render;

class ListModelStatusGroupsTest : public test::ListModelFixture {
protected:
    // sub1 starts after today: under its active parent it belongs to Upcoming.
    void deferSub1() {
        // Starts from the task as the fixture wrote it and changes nothing but the start date, so
        // that sub1 moves to another group while it keeps its parent par.
        TaskItem sub1 = written.at(QStringLiteral("sub1"));
        sub1.startDate = DayDate{2024, 6, 10};
        put(sub1);
        store.sweepTrashAndLoad();
    }
};

// One page with its view state and the sections expected in page order. An empty list stands for a
// page without any section.
struct GroupedCase {
    const char* name;
    SidebarItem page;
    ListModel::ViewState state;
    std::vector<std::string> sections;
};

// A project page turns its active tasks into a status section of their own and puts the logged
// section last, without s=. Area and collection pages keep active tasks in their main, area and
// project sections and use status sections only for the other groups. A group without tasks adds
// no status section: the area work has upcoming but no someday tasks, so it ends with
// status-upcoming.
TEST_F(ListModelStatusGroupsTest, PagesSplitIntoActiveUpcomingAndSomeday) {
    ListModel::ViewState flagged = grouped();
    // The filter is added to the grouped state, so both apply to one page. As some1 is not
    // flagged, the someday section that the plain project page shows is gone.
    flagged.filters.flaggedOnly = true;
    const std::vector<GroupedCase> cases = {
        {"project",
         SidebarItem::project(ID<Project>("p-home")),
         grouped(),
         {"status-active status:active project-p-home d s=active: par >sub1 >sub2",
          "status-someday status:someday status-someday d s=someday: some1",
          "logged logged:p-home project-p-home c: logged-done1"}},
        // A flagged subtask of an unflagged task is listed, under its parent as a absent parent.
        {"flagged project",
         SidebarItem::project(ID<Project>("p-home")),
         flagged,
         {"status-active status:active project-p-home d s=active: ^par >sub2",
          "logged logged:p-home project-p-home c: logged-done1"}},
        {"area",
         SidebarItem::area(ID<Area>("home")),
         grouped(),
         {"main flat area-home d s=active: any-home",
          "project-p-home project:p-home project-p-home d s=active: par >sub1 >sub2",
          "status-someday status:someday status-someday rd s=someday: some1"}},
        {"area with only project tasks active",
         SidebarItem::area(ID<Area>("work")),
         grouped(),
         {"main flat area-work d s=active: ",
          "project-p-work project:p-work project-p-work d s=active: wait1",
          "status-upcoming status:upcoming status-upcoming rd s=upcoming: up1"}},
        {"tag",
         SidebarItem::tag(ID<Tag>("t1")),
         grouped(),
         {"main looseTags uncategorized r s=active: in2 par"}},
        {"collection",
         SidebarItem::collection(ID<TaskCollection>("c-flag")),
         grouped(),
         {"main looseTags uncategorized  s=active: any-loose", "area-home-1 area:home area-home  s=active: ",
          "project-p-home project:p-home project-p-home  s=active: ^par >sub2"}},
        {"collection without usable rules",
         SidebarItem::collection(ID<TaskCollection>("c-broken")),
         grouped(),
         {}},
    };
    for (const GroupedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(render(page(c.page, c.state)), c.sections);
    }
}

TEST_F(ListModelStatusGroupsTest, SubtasksOfAnotherGroupAreShownInTheirOwn) {
    // Must come before the pages are built, as they would otherwise show sub1 with the active
    // tasks.
    deferSub1();
    // Both pages show par twice: as a task with sub2 in the active group and as a context parent
    // over sub1 in the upcoming group. The second row has the id context-status-upcoming-par, so
    // it does not clash with the task row.
    const std::vector<GroupedCase> cases = {
        {"project",
         SidebarItem::project(ID<Project>("p-home")),
         grouped(),
         {"status-active status:active project-p-home d s=active: par >sub2",
          "status-upcoming status:upcoming status-upcoming d s=upcoming: context-status-upcoming-par >sub1",
          "status-someday status:someday status-someday d s=someday: some1",
          "logged logged:p-home project-p-home c: logged-done1"}},
        {"area",
         SidebarItem::area(ID<Area>("home")),
         grouped(),
         {"main flat area-home d s=active: any-home",
          "project-p-home project:p-home project-p-home d s=active: par >sub2",
          "status-upcoming status:upcoming status-upcoming rd s=upcoming: context-status-upcoming-par >sub1",
          "status-someday status:someday status-someday rd s=someday: some1"}},
    };
    for (const GroupedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(render(page(c.page, c.state)), c.sections);
    }
    // A folded task brings in no subtasks of other groups.
    ListModel::ViewState folded = grouped();
    // sub1 is the only upcoming task of this project, so folding par removes the whole
    // status-upcoming section as well as the sub2 row in the active group.
    folded.collapsedTasks = test::taskIds({"par"});
    EXPECT_EQ(
        test::renderRows(page(SidebarItem::project(ID<Project>("p-home")), folded)),
        (std::vector<std::string>{"status-active: par", "status-someday: some1", "logged: logged-done1"}));
}

// No someday task matches, so that group is absent; the active group's empty sections stay.
TEST_F(ListModelStatusGroupsTest, CollectionGroupsKeepEmptyActiveSectionsOnly) {
    // Flagged and starting later, this task matches the collection but belongs to the upcoming
    // group, so a status section has to follow the active ones.
    put(with("up-flag", [](TaskItem& t) { t.startDate = DayDate{2024, 6, 5}, t.isFlagged = true; }));
    TaskItem anyLoose = written.at(QStringLiteral("any-loose"));
    // any-loose is the only row of the collection's main section. Without its flag the section has
    // no rows, yet it is expected to stay, as is the empty area section above the project.
    anyLoose.isFlagged = false;
    put(anyLoose);
    store.sweepTrashAndLoad();
    EXPECT_EQ(render(page(SidebarItem::collection(ID<TaskCollection>("c-flag")), grouped())),
              (std::vector<std::string>{
                  "main looseTags uncategorized  s=active: ", "area-home-1 area:home area-home  s=active: ",
                  "project-p-home project:p-home project-p-home  s=active: ^par >sub2",
                  "status-upcoming status:upcoming status-upcoming r s=upcoming: up-flag"}));
}

} // namespace
} // namespace vorlenk
