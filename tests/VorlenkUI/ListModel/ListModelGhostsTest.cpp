/*
 * Checks where the unwritten occurrences of a repeating series, the ghosts, land among date
 * sections, and which pages end with logged tasks. The ghost tests build sections and ghosts by
 * hand, let ListModel insert the ghosts and compare the rendered result, so the fixture's tasks
 * play no part in them; its store supplies the bucket calendar and, in place, today. The test of
 * logged tasks goes through page and does use the fixture's records.
 */
#include "ListModelFixture.h"

namespace vorlenk {
namespace {

using Kind = ListModel::SectionKind;

// Sections and rows are written as "id: rows" with rows "t<day>" (a task due that day of March 2025),
// "p" (a project row) and ghosts by their id "ghost:<template>:<slot>".
class ListModelGhostsTest : public test::ListModelFixture {
public:
    // The slot is the start, else the due date, else a fixed day before today, and it ends the row
    // id: ghost("a", june(3), june(5)) renders as "ghost:a:2024-06-03".
    static SeriesGhost ghost(const char* templateId, std::optional<DayDate> start,
                             std::optional<DayDate> due) {
        SeriesGhost g;
        g.templateId = ID<TaskItem>(templateId);
        g.slot = start ? *start : due.value_or(DayDate{2024, 1, 1});
        g.start = start;
        g.due = due;
        g.show = g.slot;
        g.templateTask.id = g.templateId;
        g.templateTask.isTemplate = true;
        return g;
    }

    // The id holds just the day, so dueTask(3) is "t3" and two tasks of one day would share an id.
    static TaskItem dueTask(int day) {
        TaskItem t;
        t.id = ID<TaskItem>(QStringLiteral("t%1").arg(day));
        t.dueDate = DayDate{2025, 3, day};
        return t;
    }

    // The id has the form expected of inserted sections, "date-" and the bucket id. The key is the
    // same for each hand-made section; renderRows leaves it out, so expected strings do not show
    // it.
    static ListModel::Section dateSection(const DateBucket& bucket, std::vector<ListRow> rows = {}) {
        return {QStringLiteral("date-") + bucket.id(), Kind::dateGroup(bucket), ContainerKey::dateGroup(9),
                std::move(rows)};
    }

    // Takes the sections by value because insertUpcomingGhosts edits the vector it is given, and
    // the case table must stay as written.
    std::vector<std::string> place(std::vector<ListModel::Section> sections,
                                   const std::vector<SeriesGhost>& ghosts,
                                   ForecastPlacement placement = ForecastPlacement::startOrDue) {
        ListModel::insertUpcomingGhosts(ghosts, sections, placement, store.today(), store.bucketCalendar());
        return test::renderRows(ListModel{.sections = sections});
    }
};

// Has to match the fixture's clock: place asks store for today, while the expectations are written
// against this constant.
const DayDate today{2024, 6, 1};
DayDate june(int day) {
    return DayDate{2024, 6, day};
}

// The placement picks the deciding date: startOrDue takes the start if there is one, even a past
// one, and due looks at the due date alone. In the first case the start is 30 May, so the ghost is
// dropped although it is due on 5 June.
TEST_F(ListModelGhostsTest, OccurrencesArePlacedByTheirPlacementDay) {
    Project project;
    project.id = ID<Project>("p");
    const DateBucket later = DateBucket::later();
    // Seen from 1 June 2024, days in March 2025 fall into the later bucket, so one section can
    // hold tasks of different days.
    const std::vector<ListRow> dated = {ListRow::task(dueTask(3)), ListRow::task(dueTask(5)),
                                        ListRow::project(project)};
    struct Case {
        const char* name;
        std::vector<ListModel::Section> sections;
        std::vector<SeriesGhost> ghosts;
        ForecastPlacement placement;
        std::vector<std::string> expected;
    };
    // In the case with three ghosts they arrive as days 3, 6 and 1. Day 1 goes before t3, day 3
    // behind the task of its own day, and day 6 behind t5 but before the project. In the last case
    // the ghost of day 5 does not stop the scan, so day 3 lands behind it, before t6.
    const std::vector<Case> cases = {
        {"a start before today decides although the due date is ahead",
         {},
         {ghost("a", june(1).addingDays(-2), june(5))},
         ForecastPlacement::startOrDue,
         {}},
        {"placed by due, a ghost without one is skipped",
         {},
         {ghost("a", june(3), std::nullopt)},
         ForecastPlacement::due,
         {}},
        {"a ghost of today stays",
         {},
         {ghost("a", today, std::nullopt)},
         ForecastPlacement::startOrDue,
         {"date-day:2024-06-01: ghost:a:2024-06-01"}},
        {"two ghosts of a new bucket share one section",
         {},
         {ghost("a", std::nullopt, june(3)), ghost("b", std::nullopt, june(3))},
         ForecastPlacement::startOrDue,
         {"date-day:2024-06-03: ghost:a:2024-06-03 ghost:b:2024-06-03"}},
        {"a new section lands between the buckets around it",
         {dateSection(DateBucket::day(june(2))), dateSection(DateBucket::day(june(5)))},
         {ghost("a", june(3), std::nullopt)},
         ForecastPlacement::startOrDue,
         {"date-day:2024-06-02: ", "date-day:2024-06-03: ghost:a:2024-06-03", "date-day:2024-06-05: "}},
        {"a section whose bucket is not in the order ranks last",
         {dateSection(DateBucket::day(DayDate{2024, 9, 9}))},
         {ghost("a", DayDate{2025, 1, 1}, std::nullopt)},
         ForecastPlacement::startOrDue,
         {"date-later: ghost:a:2025-01-01", "date-day:2024-09-09: "}},
        {"sections of other kinds are passed over",
         {ListModel::Section{QStringLiteral("main"), Kind::flat(), ContainerKey::uncategorized()},
          dateSection(DateBucket::day(june(5)))},
         {ghost("a", june(2), std::nullopt)},
         ForecastPlacement::startOrDue,
         {"main: ", "date-day:2024-06-02: ghost:a:2024-06-02", "date-day:2024-06-05: "}},
        {"after the tasks of its day and before later tasks and projects",
         {dateSection(later, dated)},
         {ghost("d3", std::nullopt, DayDate{2025, 3, 3}), ghost("d6", std::nullopt, DayDate{2025, 3, 6}),
          ghost("d1", std::nullopt, DayDate{2025, 3, 1})},
         ForecastPlacement::startOrDue,
         {"date-later: ghost:d1:2025-03-01 t3 ghost:d3:2025-03-03 t5 ghost:d6:2025-03-06 project-p"}},
        {"ghost rows already placed never stop the scan",
         {dateSection(later, {ListRow::ghost(ghost("d5", std::nullopt, DayDate{2025, 3, 5})),
                              ListRow::task(dueTask(6))})},
         {ghost("d3", std::nullopt, DayDate{2025, 3, 3})},
         ForecastPlacement::startOrDue,
         {"date-later: ghost:d5:2025-03-05 ghost:d3:2025-03-03 t6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(place(c.sections, c.ghosts, c.placement), c.expected);
    }
}

// Both functions get the same ghost and no sections, so the differences are their own: Upcoming
// has a "date-" id, a date group key and the scheduled view list, Forecast the bare bucket id, an
// uncategorized key and no view list.
TEST_F(ListModelGhostsTest, UpcomingAndForecastSectionsDifferInIdAndKey) {
    std::vector<ListModel::Section> upcoming;
    std::vector<ListModel::Section> forecast;
    const std::vector<SeriesGhost> ghosts = {ghost("a", june(3), std::nullopt)};
    ListModel::insertUpcomingGhosts(ghosts, upcoming, ForecastPlacement::startOrDue, today,
                                    store.bucketCalendar());
    ListModel::insertForecastGhosts(ghosts, forecast, ForecastPlacement::startOrDue, today,
                                    store.bucketCalendar());
    EXPECT_EQ(test::render(ListModel{.sections = upcoming}),
              std::vector<std::string>{
                  "date-day:2024-06-03 date:day:2024-06-03 date-group-0 rd v=scheduled: ghost:a:2024-06-03"});
    EXPECT_EQ(
        test::render(ListModel{.sections = forecast}),
        std::vector<std::string>{"day:2024-06-03 date:day:2024-06-03 uncategorized rd: ghost:a:2024-06-03"});
    std::vector<ListModel::Section> none;
    ListModel::insertUpcomingGhosts({}, none, ForecastPlacement::startOrDue, today, store.bucketCalendar());
    EXPECT_TRUE(none.empty());
}

TEST_F(ListModelGhostsTest, OnlyProjectPagesEndWithTheirLoggedTasks) {
    // back() needs at least one section, so the page of the project "gone" is checked through page
    // instead.
    const auto last = [&](const SidebarItem& item, const ListModel::ViewState& state) {
        return test::render(page(item, state)).back();
    };
    // The flag decides whether the logged section is collapsed; its rows are present either way.
    ListModel::ViewState shown;
    shown.loggedTasksShown = true;
    EXPECT_EQ(last(SidebarItem::project(ID<Project>("p-home")), {}),
              "logged logged:p-home project-p-home c: logged-done1");
    EXPECT_EQ(last(SidebarItem::project(ID<Project>("p-home")), shown),
              "logged logged:p-home project-p-home : logged-done1");
    ListModel::ViewState groupedShown = grouped();
    groupedShown.loggedTasksShown = true;
    EXPECT_EQ(last(SidebarItem::project(ID<Project>("p-home")), groupedShown),
              "logged logged:p-home project-p-home : logged-done1");
    // No logged tasks: no logged section, and a project without tasks has no section at all.
    EXPECT_TRUE(page(SidebarItem::project(ID<Project>("p-work"))).sections.size() == 1);
    EXPECT_TRUE(page(SidebarItem::project(ID<Project>("gone")), shown).sections.empty());
    // Other pages never get one, even with the flag set.
    for (const SidebarItem& item : {SidebarItem::area(ID<Area>("home")), SidebarItem::list(GtdList::anytime)})
        EXPECT_NE(last(item, shown).substr(0, 6), "logged");
}

} // namespace
} // namespace vorlenk
