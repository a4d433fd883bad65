/*
 * Checks how filters, folded tasks and repeating series shape a list page. The page tests build a
 * page from the fixture's store and a view state, render it to strings and compare these with the
 * expected sections; the pruning test fills models by hand and calls pruneAndCountMatches on them
 * directly. A rendered section reads as id, kind, container, flag letters and optional v= and n=
 * parts, then a colon and its rows, with ^ for an absent parent, > for a subtask and # for a
 * header. Tests that change tasks put them and reload the store before they build a page.
 */
#include "ListModelFixture.h"

namespace vorlenk {
namespace {

using test::render;

class ListModelPipelineTest : public test::ListModelFixture {};

// Counterpart of flaggedOnly() for the overdue filter; all other parts of the view state keep
// their defaults, so a case differs from the plain page in this one filter.
ListModel::ViewState overdueOnly() {
    ListModel::ViewState state;
    state.filters.overdueOnly = true;
    return state;
}

struct FilterCase {
    const char* name;
    SidebarItem page;
    ListModel::ViewState state;
    // An empty list means that the page has no sections at all. An entry that ends right after its
    // colon and space is a section that is kept without rows.
    std::vector<std::string> sections;
};

// Covers filtering, the pruning of emptied sections and the count shown as n= in one pass per
// page. On the flagged area page the project holds #hdr ^par >sub2 and reads n=1, because the
// absent parent counts while the header and the subtask do not. The plan page differs: its project
// sections carry no n=, and the one for p-loose stays although it has no rows left.
TEST_F(ListModelPipelineTest, ActiveFiltersNarrowPruneAndCount) {
    ListModel::ViewState inHome;
    inHome.filters.areaId = ID<Area>("home");
    ListModel::ViewState shownFlagged = flaggedOnly();
    // The logged section is listed with or without this switch. What changes is the flag letter c,
    // which is gone from the section once logged tasks are shown.
    shownFlagged.loggedTasksShown = true;
    const std::vector<FilterCase> cases = {
        {"flagged project page",
         SidebarItem::project(ID<Project>("p-home")),
         flaggedOnly(),
         {"main flat project-p-home d: #hdr ^par >sub2",
          "logged logged:p-home project-p-home c: logged-done1"}},
        {"flagged project page with logged tasks shown",
         SidebarItem::project(ID<Project>("p-home")),
         shownFlagged,
         {"main flat project-p-home d: #hdr ^par >sub2",
          "logged logged:p-home project-p-home : logged-done1"}},
        {"flagged anytime",
         SidebarItem::list(GtdList::anytime),
         flaggedOnly(),
         {"main flat uncategorized d v=anytime: any-loose"}},
        {"overdue anytime",
         SidebarItem::list(GtdList::anytime),
         overdueOnly(),
         {"main flat uncategorized d v=anytime: due1",
          "project-p-loose project:p-loose project-p-loose d v=anytime n=1: daily-1"}},
        {"anytime in an area",
         SidebarItem::list(GtdList::anytime),
         inHome,
         {"main flat uncategorized d v=anytime: ", "area-home area:home area-home d v=anytime: any-home",
          "project-p-home project:p-home project-p-home d v=anytime n=1: par >sub1 >sub2"}},
        {"flagged today",
         SidebarItem::list(GtdList::today),
         flaggedOnly(),
         {"main flat uncategorized d v=today: ",
          "plan-project-p-home project:p-home project-p-home d v=today n=1: ^par >sub2"}},
        {"flagged upcoming", SidebarItem::list(GtdList::upcoming), flaggedOnly(), {}},
        {"flagged plan",
         SidebarItem::plan(ID<Plan>("pl-1")),
         flaggedOnly(),
         {"plan-arealess flat uncategorized d: ", "plan-project-p-loose project:p-loose project-p-loose d: ",
          "plan-area-home area:home area-home d: ",
          "plan-project-p-home project:p-home project-p-home d: ^par >sub2"}},
        {"flagged tag", SidebarItem::tag(ID<Tag>("t1")), flaggedOnly(), {"main looseTags uncategorized d: "}},
        {"overdue collection",
         SidebarItem::collection(ID<TaskCollection>("c-flag")),
         overdueOnly(),
         {"main looseTags uncategorized d: "}},
        {"flagged area",
         SidebarItem::area(ID<Area>("home")),
         flaggedOnly(),
         {"main flat area-home d: ", "project-p-home project:p-home project-p-home d n=1: #hdr ^par >sub2"}},
    };
    for (const FilterCase& c : cases) {
        // Names the case in a failure message. The check below does not abort the test, so one run
        // reports each failing page.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(render(page(c.page, c.state)), c.sections);
    }
}

TEST_F(ListModelPipelineTest, PassesRunInOrder) {
    // Filtered subtasks, then the filter, then absent parents, then subtasks: a folded absent parent made
    // from a filtered subtask hides it.
    ListModel::ViewState folded = flaggedOnly();
    // The same page without folding ends in ^par >sub2, as the flagged project page above shows.
    // The fold therefore has to act on a parent row that exists only because sub2 passed the
    // filter.
    folded.collapsedTasks = test::taskIds({"par"});
    EXPECT_EQ(test::renderRows(page(SidebarItem::project(ID<Project>("p-home")), folded)),
              (std::vector<std::string>{"main: #hdr ^par", "logged: logged-done1"}));
    // Without filters a subtask in Today under an absent parent is a absent parent's subtask; folding the
    // parent leaves the absent parent alone.
    ListModel::ViewState parFolded;
    // In Today par is listed only as an absent parent, while in Anytime it is a task row of its
    // own. Folding it has to hide the subtasks in both places and leave the parent row standing.
    parFolded.collapsedTasks = test::taskIds({"par"});
    // Sections are picked by position: the empty main section comes first on this page, so the
    // project is at index 1.
    EXPECT_EQ(test::renderRows(page(SidebarItem::list(GtdList::today), parFolded))[1],
              "plan-project-p-home: ^par");
    // The project is at index 3 here, after the main section, the loose project and the area that
    // holds it.
    EXPECT_EQ(test::renderRows(page(SidebarItem::list(GtdList::anytime), parFolded))[3],
              "project-p-home: par");
    // Only the view filter, an area or a project: no subtasks are brought in before filtering.
    ListModel::ViewState inLoose;
    // This filter names the project whose page is shown, so it matches all of its tasks and must
    // leave the page whole: the unflagged par, sub1 and some1 are listed too, and par heads its
    // subtasks as a plain task.
    inLoose.filters.projectId = ID<Project>("p-home");
    EXPECT_EQ(test::renderRows(page(SidebarItem::project(ID<Project>("p-home")), inLoose)),
              (std::vector<std::string>{"main: #hdr par >sub1 >sub2 some1", "logged: logged-done1"}));
}

TEST_F(ListModelPipelineTest, UpcomingOccurrencesAreNumberedBeforePruning) {
    TaskItem daily = written.at(QStringLiteral("daily"));
    // The occurrence shown for a series follows the flag of its task. With daily flagged, its
    // ghost row passes the flag filter further down and keeps the number 0.
    daily.isFlagged = true;
    put(daily);
    // A second flagged row on a later day than up1 is needed to make the gap visible: if the
    // pruned section were the last one, the remaining numbers would run on without a break.
    put(with("up-flag", [](TaskItem& t) { t.startDate = DayDate{2024, 6, 5}, t.isFlagged = true; }));
    store.sweepTrashAndLoad();
    // The unfiltered page fixes the numbers to compare with: 0 for 2 June, 1 for 3 June and 2 for
    // 5 June.
    EXPECT_EQ(
        render(page(SidebarItem::list(GtdList::upcoming))),
        (std::vector<std::string>{
            "date-day:2024-06-02 date:day:2024-06-02 date-group-0 rd v=scheduled: ghost:daily:2024-06-02",
            "date-day:2024-06-03 date:day:2024-06-03 date-group-1 rd v=scheduled: up1",
            "date-day:2024-06-05 date:day:2024-06-05 date-group-2 rd v=scheduled: up-flag"}));
    // The Tuesday section is pruned after numbering, leaving a gap.
    EXPECT_EQ(
        render(page(SidebarItem::list(GtdList::upcoming), flaggedOnly())),
        (std::vector<std::string>{
            "date-day:2024-06-02 date:day:2024-06-02 date-group-0 rd v=scheduled: ghost:daily:2024-06-02",
            "date-day:2024-06-05 date:day:2024-06-05 date-group-2 rd v=scheduled: up-flag"}));
    // Without occurrences the builder's numbering stays.
    ListModel::ViewState inWork;
    // Of the three rows only up1 belongs to this area, so neither the daily ghost nor up-flag is
    // left. Its section, number 1 on the full page, is now number 0.
    inWork.filters.areaId = ID<Area>("work");
    EXPECT_EQ(
        render(page(SidebarItem::list(GtdList::upcoming), inWork)),
        std::vector<std::string>{"date-day:2024-06-03 date:day:2024-06-03 date-group-0 rd v=scheduled: up1"});
}

// A weekly series whose next occurrence is a few days ahead shows on that day's own section, after the
// tasks of that day and before those of the next, and a day's section made for it sits in day order.
TEST_F(ListModelPipelineTest, AWeeklyOccurrenceAFewDaysAheadShowsOnItsOwnDay) {
    RecurrenceRule mondays;
    mondays.rruleString = QStringLiteral("FREQ=WEEKLY;BYDAY=MO");
    // 6 May 2024 is a Monday, so the weekly steps run over 13, 20 and 27 May to 3 June, the day on
    // which up1 already has a section.
    mondays.dtstart = DayDate{2024, 5, 6};
    // The series task itself gets no row on this page; it is seen only through its occurrence,
    // ghost:weekly:2024-06-03.
    put(with("weekly", [&](TaskItem& t) { t.isTemplate = true, t.rare.edit().recurrence = mondays; }));
    // These two days follow the occurrence. Without them a ghost row added at the end of the page
    // would look the same as one placed on its own day.
    put(with("up-tue", [](TaskItem& t) { t.startDate = DayDate{2024, 6, 4}; }));
    put(with("up-wed", [](TaskItem& t) { t.startDate = DayDate{2024, 6, 5}; }));
    store.sweepTrashAndLoad();
    const std::vector<std::string> sections = render(page(SidebarItem::list(GtdList::upcoming)));
    EXPECT_EQ(
        sections,
        (std::vector<std::string>{
            "date-day:2024-06-02 date:day:2024-06-02 date-group-0 rd v=scheduled: ghost:daily:2024-06-02",
            "date-day:2024-06-03 date:day:2024-06-03 date-group-1 rd v=scheduled: up1 "
            "ghost:weekly:2024-06-03",
            "date-day:2024-06-04 date:day:2024-06-04 date-group-2 rd v=scheduled: up-tue",
            "date-day:2024-06-05 date:day:2024-06-05 date-group-3 rd v=scheduled: up-wed"}));
}

// An area section without rows is kept only as the heading of a project section with rows that
// follows it. Projects without rows are dropped, and the search for such a project ends at a
// section of another kind: in the case with a looseTags section between them, the area goes
// although p1 has a row.
TEST_F(ListModelPipelineTest, PruningKeepsAreasWithContent) {
    using Kind = ListModel::SectionKind;
    Area area;
    area.id = ID<Area>("a");
    Project project;
    project.id = ID<Project>("p");
    // The task only fills rows, and the same one is used throughout, so rows differ in their kind
    // alone. The fixture must contain in1, since the result is dereferenced unchecked.
    const TaskItem task = *store.task(ID<TaskItem>("in1"));
    // Builds a section with the given number of rows. The row at index 1 is a subtask and the
    // others are tasks, so 2 rows render as "in1 >in1" and 1 row as "in1".
    const auto section = [&](const char* id, Kind kind, int rows) {
        ListModel::Section s{QString::fromUtf8(id), std::move(kind), ContainerKey::uncategorized()};
        for (int index = 0; index < rows; ++index)
            s.rows.push_back(index == 1 ? ListRow::subtask(task) : ListRow::task(task));
        return s;
    };
    struct Case {
        const char* name;
        std::vector<ListModel::Section> sections;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases = {
        {"empty area followed by a project with rows",
         {section("a1", Kind::areaGroup(area), 0), section("p1", Kind::projectGroup(project), 2)},
         {"a1: ", "p1: in1 >in1"}},
        {"empty area whose projects are all empty",
         {section("a1", Kind::areaGroup(area), 0), section("p1", Kind::projectGroup(project), 0),
          section("m", Kind::flat(), 0)},
         {"m: "}},
        {"area with own rows outlives its projects",
         {section("a1", Kind::areaGroup(area), 1), section("p1", Kind::projectGroup(project), 0)},
         {"a1: in1"}},
        {"a later section settles the area",
         {section("a1", Kind::areaGroup(area), 0), section("l", Kind::looseTags(), 0),
          section("p1", Kind::projectGroup(project), 1)},
         {"l: ", "p1: in1"}},
        {"empty date, due and overdue sections go; flat, loose, status and logged stay",
         {section("d", Kind::dateGroup(DateBucket::later()), 0), section("t", Kind::todayDue(), 0),
          section("o", Kind::overdue(), 0), section("f", Kind::flat(), 0), section("l", Kind::looseTags(), 0),
          section("s", Kind::statusGroup(StatusGroupID::someday), 0),
          section("g", Kind::loggedTasks(project.id), 0),
          section("d2", Kind::dateGroup(DateBucket::later()), 1)},
         {"f: ", "l: ", "s: ", "g: ", "d2: in1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListModel model;
        // Pruning changes the model in place, so it works on a copy and the case table stays as
        // written.
        model.sections = c.sections;
        model.pruneAndCountMatches();
        std::vector<std::string> kept;
        for (const ListModel::Section& s : model.sections) {
            // Each remaining section is rendered in a model of its own, which yields exactly one
            // string, so front() is that section.
            kept.push_back(test::renderRows(ListModel{.sections = {s}}).front());
            // A count is present on project sections and absent on the others, including those
            // that have rows.
            EXPECT_EQ(s.matchingCount.has_value(), s.kind.is<Kind::ProjectGroup>()) << s.id.toStdString();
        }
        EXPECT_EQ(kept, c.kept);
    }
    // Task and absent-parent rows are counted; subtasks, headers and context parents are not.
    ListModel counted;
    counted.sections.push_back(section("p", Kind::projectGroup(project), 0));
    // The rows are set directly because the helper above makes only tasks and subtasks. Of these
    // seven, the two tasks and the absent parent count, which gives 3.
    counted.sections[0].rows = {ListRow::task(task),
                                ListRow::absentParent(task),
                                ListRow::subtask(task),
                                ListRow::subtask(task),
                                ListRow::task(task),
                                ListRow::header(task),
                                ListRow::contextParent(task, QStringLiteral("p"))};
    counted.pruneAndCountMatches();
    EXPECT_EQ(counted.sections[0].matchingCount, 3);
}

} // namespace
} // namespace vorlenk
