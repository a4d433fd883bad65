/*
 * Checks how ForecastModel places dated tasks and projects in an overdue list, a window of days
 * and a far future, against literal ids, counts and section texts. Tests build records from the
 * shared fixtures, let input() turn them into a full ForecastModel::Input, and pass that to the
 * model's functions. hiddenStates() mixes in tasks whose date would fit but whose state must keep
 * them out. Section lists are flattened to strings by describeModel(), so one comparison covers
 * section order, bucket, tasks and projects. Today and the calendar are part of the input, so the
 * expected dates do not depend on when or where the tests run.
 */
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"

#include "../Grouping/GroupingFixtures.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using namespace vorlenk;
using namespace vorlenk::fixtures;

namespace {

// A named zone rather than the machine's own keeps day, week and month boundaries the same on
// every machine.
const Calendar modelBerlin = Calendar::gregorian(QTimeZone("Europe/Berlin"));

// Fills in the fields the model reads, so that a test names just what it varies; filters stay at
// their defaults and are changed on the returned value.
ForecastModel::Input input(std::vector<TaskItem> tasks, std::vector<Project> projects = {},
                           DayDate today = {2024, 3, 13},
                           ForecastPlacement placement = ForecastPlacement::due) {
    ForecastModel::Input in;
    in.tasks = std::move(tasks);
    in.projects = std::move(projects);
    // Built from in.projects, not from the parameter, which was moved from one line earlier. This
    // line therefore has to stay below that move.
    in.projectAreas = ProjectAreas(in.projects);
    in.placement = placement;
    in.today = today;
    in.calendar = modelBerlin;
    return in;
}

// Sets the due date before running the edit, so an edit can add a start date or a state and could
// also override the date. The edit is tested first because calling an empty std::function throws.
TaskItem due(const char* id, DayDate day, std::function<void(TaskItem&)> edit = {}) {
    return task(id, [&](TaskItem& t) {
        t.dueDate = day;
        if (edit) {
            edit(t);
        }
    });
}

// Dated tasks in every state the forecast must leave out.
std::vector<TaskItem> hiddenStates(DayDate day) {
    // Each task deviates from a normal dated one in a single field, so its id in a failure message
    // tells which state was let through.
    return {
        due("completed", day, [](TaskItem& t) { t.isCompleted = true; }),
        due("logged", day, [](TaskItem& t) { t.isLogged = true; }),
        due("trashed", day, [](TaskItem& t) { t.isTrashed = true; }),
        due("template", day, [](TaskItem& t) { t.isTemplate = true; }),
        due("header", day, [](TaskItem& t) { t.type = TaskType::header; }),
    };
}

} // namespace

// Overdue means due before today. With today at 13 March, a is due on the 8th, b1 and b2 on the
// 11th, startsLater and inbox on the 12th, which gives the expected order. Ties keep the input
// order: b1 precedes b2 although other tasks stand between them.
TEST(ForecastModelTest, PastTasksByDueDateThenInputOrder) {
    const DayDate today{2024, 3, 13};
    // Two entries mark the limits: startOnly began three days ago but has no due date, and
    // dueToday is due on the boundary day itself. Neither is overdue.
    std::vector<TaskItem> tasks = {
        due("b1", today.addingDays(-2)),
        due("a", today.addingDays(-5)),
        task("startOnly", [&](TaskItem& t) { t.startDate = today.addingDays(-3); }),
        due("dueToday", today),
        due("b2", today.addingDays(-2)),
        // Overdue under either placement even though it starts next week.
        due("startsLater", today.addingDays(-1), [&](TaskItem& t) { t.startDate = today.addingDays(7); }),
        due("inbox", today.addingDays(-1),
            [](TaskItem& t) {
                // Being in the Inbox instead of Anytime must not matter, as the overdue list goes
                // by date and not by status.
                t.isAnytime = false;
                t.isInInbox = true;
            }),
    };
    // Due yesterday, so by date alone these would be overdue; their state has to exclude them.
    for (const TaskItem& hidden : hiddenStates(today.addingDays(-1))) {
        tasks.push_back(hidden);
    }
    // The placement decides where a task is shown by day, but overdue is judged by the due date,
    // so both placements must give the same five tasks.
    for (const ForecastPlacement placement : allForecastPlacements) {
        const auto in = input(tasks, {}, today, placement);
        EXPECT_EQ(ids(ForecastModel::pastTasks(in).toVector()),
                  texts({"a", "b1", "b2", "startsLater", "inbox"}));
        // The count has to agree with the length of the list above, under the same exclusions.
        EXPECT_EQ(ForecastModel::pastCount(in), 5);
    }
    EXPECT_TRUE(ForecastModel::pastTasks(input({due("fresh", today)})).empty());

    auto flagged = input(tasks, {}, today);
    // No task in the list is flagged, so a count that skipped the filters would still be 5 here.
    flagged.filters.flaggedOnly = true;
    EXPECT_EQ(ForecastModel::pastCount(flagged), 0);
}

// The future begins on the first day of the month after next: 15 January gives 1 March, and 31
// December 2024 gives 1 February 2025. 31 January is the awkward row, since adding a month to that
// day has no matching date in February, yet the answer is still 1 March.
TEST(ForecastModelTest, FutureStartAndCount) {
    struct Case {
        DayDate today;
        DayDate start;
    };
    const std::vector<Case> cases = {
        {{2024, 1, 15}, {2024, 3, 1}},
        {{2024, 12, 31}, {2025, 2, 1}},
        {{2024, 1, 31}, {2024, 3, 1}},
        {{2024, 11, 1}, {2025, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ForecastModel::futureStart(input({}, {}, c.today)), c.start)
            << c.today.description().toStdString();
    }

    const DayDate today{2024, 1, 15};
    // The future starts on 1 March here. leapDay falls one day short, first lies exactly on the
    // start and counts, and far shows that there is no upper limit near by.
    std::vector<TaskItem> tasks = {
        due("leapDay", {2024, 2, 29}),
        due("first", {2024, 3, 1}),
        due("far", {2030, 6, 1}),
        task("startsFar",
             [](TaskItem& t) {
                 // Has no due date, so it counts under startOrDue and not under due; this is the
                 // difference between the totals 2 and 3 below.
                 t.startDate = DayDate{2024, 4, 1};
             }),
    };
    for (const TaskItem& hidden : hiddenStates({2024, 5, 1})) {
        tasks.push_back(hidden);
    }
    const std::vector<Project> projects = {project("p", nullptr, [](Project& p) {
        // Starts well after 1 March, yet neither total includes it: futureCount counts tasks,
        // while the future sections do list projects.
        p.startDate = DayDate{2024, 5, 1};
    })};
    EXPECT_EQ(ForecastModel::futureCount(input(tasks, projects, today, ForecastPlacement::due)), 2);
    EXPECT_EQ(ForecastModel::futureCount(input(tasks, projects, today, ForecastPlacement::startOrDue)), 3);
}

// Occupancy counts tasks and projects together per day. Friday gets a, b and the project
// startsFriday, hence 3; today gets startsToday; yesterday gets its one overdue task.
TEST(ForecastModelTest, Occupancy) {
    const DayDate today{2024, 3, 13};
    const DayDate friday{2024, 3, 15};
    std::vector<TaskItem> tasks = {
        due("a", friday),
        due("b", friday),
        due("yesterday", today.addingDays(-1)),
        due("outside", today.addingDays(30)),
        task("startOnly", [&](TaskItem& t) { t.startDate = friday; }),
    };
    for (const TaskItem& hidden : hiddenStates(friday)) {
        tasks.push_back(hidden);
    }
    // Projects count on their start date. The four after startsToday also start on Friday but are
    // someday, completed, logged or trashed, and dueOnly has just a due date, so none of these
    // five may raise Friday's 3.
    const std::vector<Project> projects = {
        project("startsFriday", nullptr, [&](Project& p) { p.startDate = friday; }),
        project("startsToday", nullptr, [&](Project& p) { p.startDate = today; }),
        project("someday", nullptr,
                [&](Project& p) {
                    p.startDate = friday;
                    p.isSomedayMaybe = true;
                }),
        project("completed", nullptr,
                [&](Project& p) {
                    p.startDate = friday;
                    p.isCompleted = true;
                }),
        project("logged", nullptr,
                [&](Project& p) {
                    p.startDate = friday;
                    p.isLogged = true;
                }),
        project("trashed", nullptr,
                [&](Project& p) {
                    p.startDate = friday;
                    p.isTrashed = true;
                }),
        project("dueOnly", nullptr, [&](Project& p) { p.dueDate = friday; }),
    };
    // Runs from 6 to 20 March. The past half is counted too, unlike in the window sections, and
    // the task due on 12 April falls outside.
    const DayRange range{today.addingDays(-7), today.addingDays(7)};
    // Days with nothing on them must be absent: the hashes are compared whole, so an entry with a
    // count of 0 would fail.
    const QHash<DayDate, qint64> expected = {{friday, 3}, {today, 1}, {today.addingDays(-1), 1}};
    EXPECT_EQ(ForecastModel::occupancy(input(tasks, projects, today), range), expected);

    QHash<DayDate, qint64> withStarts = expected;
    // startOnly joins Friday once start dates place tasks. The other days stay as they are because
    // their tasks have no start date.
    withStarts[friday] = 4;
    EXPECT_EQ(ForecastModel::occupancy(input(tasks, projects, today, ForecastPlacement::startOrDue), range),
              withStarts);

    // A filter that rejects everything leaves no entry at all.
    auto filtered = input(tasks, projects, today);
    // The input does hold a completed task and a completed project on Friday. Asking for completed
    // items must not bring them back, since their state already keeps them out of the forecast.
    filtered.filters.viewFilter = ViewFilter::completed;
    EXPECT_TRUE(ForecastModel::occupancy(filtered, range).isEmpty());
}

namespace {

// "overdue: ids" or "bucket id: task ids | project ids" per section.
std::vector<std::string> describeModel(const std::vector<ForecastSection>& sections) {
    std::vector<std::string> out;
    for (const ForecastSection& section : sections) {
        QString line;
        // An overdue section carries a flat task list, a dated one a DateGroup. std::get in the
        // other branch throws if the value is neither, so a new kind of section would fail here
        // instead of being printed wrongly.
        if (const auto* overdue = std::get_if<ForecastSection::Overdue>(&section.value)) {
            line = QStringLiteral("overdue:");
            for (const TaskItem& t : overdue->tasks) {
                line += u' ' + t.id.rawValue.toString();
            }
        } else {
            const DateGroup& group = std::get<ForecastSection::Dated>(section.value).group;
            line = group.bucket.id() + u':';
            for (const TaskItem& t : group.tasks) {
                line += u' ' + t.id.rawValue.toString();
            }
            // Written even when a side is empty, so a project-only section reads "day:2024-03-15:
            // | startsFriday" and cannot be mistaken for one with a task of that id.
            line += QStringLiteral(" |");
            for (const Project& p : group.projects) {
                line += u' ' + p.id.rawValue.toString();
            }
        }
        out.push_back(line.toStdString());
    }
    return out;
}

} // namespace

TEST(ForecastModelTest, SectionsOfEachModeAndPlacement) {
    const DayDate today{2024, 3, 13};
    // The dates are chosen so that the placement moves tasks. startsTomorrow is due on 18 March
    // but starts on the 14th; overdueStartsNextWeek was due on the 12th and starts on the 20th, so
    // under startOrDue it appears both in the window and in the overdue list.
    std::vector<TaskItem> tasks = {
        due("startsTomorrow", today.addingDays(5), [&](TaskItem& t) { t.startDate = today.addingDays(1); }),
        task("startOnly", [&](TaskItem& t) { t.startDate = today.addingDays(2); }),
        due("overdueStartsNextWeek", today.addingDays(-1),
            [&](TaskItem& t) { t.startDate = today.addingDays(7); }),
        due("overdueFirst", today.addingDays(-3)),
    };
    for (const TaskItem& hidden : hiddenStates(today.addingDays(1))) {
        tasks.push_back(hidden);
    }
    // startsToday is in no expected section although the two-week window covers today, whereas
    // occupancy does count such a project. The someday and completed ones start inside the window
    // and are dropped for their state, undated for having no date.
    const std::vector<Project> projects = {
        project("startsToday", nullptr, [&](Project& p) { p.startDate = today; }),
        project("startsFriday", nullptr, [&](Project& p) { p.startDate = today.addingDays(2); }),
        project("someday", nullptr,
                [&](Project& p) {
                    p.startDate = today.addingDays(1);
                    p.isSomedayMaybe = true;
                }),
        project("completed", nullptr,
                [&](Project& p) {
                    p.startDate = today.addingDays(1);
                    p.isCompleted = true;
                }),
        project("undated", nullptr),
    };
    // Covers 10 to 26 March and so begins before today on purpose: the tasks due on the 10th and
    // 12th must not show up in window mode under the due placement.
    const ForecastWindow twoWeeks = ForecastWindow::selection(today.addingDays(-3), today.addingDays(13));

    struct Case {
        ForecastMode mode;
        ForecastPlacement placement;
        ForecastWindow window;
        std::vector<std::string> sections;
    };
    // Sections are compared in order. In the first case 18 March, which has a task, comes before
    // 15 March, which has just a project, so the list is not sorted purely by date. The future
    // case is empty because the future starts on 1 May and nothing here lies that far ahead.
    const std::vector<Case> cases = {
        {ForecastMode::window,
         ForecastPlacement::due,
         twoWeeks,
         {"day:2024-03-18: startsTomorrow |", "day:2024-03-15: | startsFriday"}},
        {ForecastMode::window,
         ForecastPlacement::startOrDue,
         twoWeeks,
         {"day:2024-03-14: startsTomorrow |", "day:2024-03-15: startOnly | startsFriday",
          "nextWeek: overdueStartsNextWeek |"}},
        // Only the part from today on is shown; a window wholly in the past shows nothing.
        {ForecastMode::window,
         ForecastPlacement::startOrDue,
         ForecastWindow::day(today.addingDays(1)),
         {"day:2024-03-14: startsTomorrow |"}},
        {ForecastMode::window,
         ForecastPlacement::due,
         ForecastWindow::selection(today.addingDays(-10), today.addingDays(-1)),
         {}},
        // The window does not matter in the past and future modes.
        {ForecastMode::past,
         ForecastPlacement::due,
         twoWeeks,
         {"overdue: overdueFirst overdueStartsNextWeek"}},
        {ForecastMode::past,
         ForecastPlacement::startOrDue,
         ForecastWindow::day(today),
         {"overdue: overdueFirst overdueStartsNextWeek"}},
        {ForecastMode::future, ForecastPlacement::startOrDue, twoWeeks, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toRaw(c.mode).toStdString() + " " + toRaw(c.placement).toStdString());
        EXPECT_EQ(describeModel(
                      ForecastModel::sections(input(tasks, projects, today, c.placement), c.mode, c.window)),
                  c.sections);
    }

    // Never an empty overdue section.
    EXPECT_TRUE(ForecastModel::sections(input({due("later", today)}, {}, today), ForecastMode::past, twoWeeks)
                    .empty());

    std::vector<TaskItem> flaggedTasks = tasks;
    // Index 1 is startOnly, so the order of the task list above matters. The change is made to a
    // copy. startsFriday shares that day but vanishes from the expected section, as the flagged
    // filter drops this project as well.
    flaggedTasks[1].isFlagged = true;
    auto flagged = input(flaggedTasks, projects, today, ForecastPlacement::startOrDue);
    flagged.filters.flaggedOnly = true;
    EXPECT_EQ(describeModel(ForecastModel::sections(flagged, ForecastMode::window, twoWeeks)),
              std::vector<std::string>{"day:2024-03-15: startOnly |"});
}

// Everything from 1 March on lands in a single "later" section, whatever the year. Tasks in it are
// ordered by date: first (2024) precedes far (2030) although the input has them the other way
// round.
TEST(ForecastModelTest, FutureSectionsStartWithTheMonthAfterNext) {
    const DayDate today{2024, 1, 15};
    const std::vector<TaskItem> tasks = {
        due("leapDay", {2024, 2, 29}),
        due("far", {2030, 6, 1}),
        due("first", {2024, 3, 1}),
    };
    const std::vector<Project> projects = {
        project("beforeStart", nullptr,
                [](Project& p) {
                    p.startDate = DayDate{2024, 2, 10};
                }),
        project("may", nullptr,
                [](Project& p) {
                    p.startDate = DayDate{2024, 5, 1};
                }),
    };
    const auto in = input(tasks, projects, today);
    const std::vector<std::string> expected = {"later: first far | may"};
    EXPECT_EQ(
        describeModel(ForecastModel::sections(in, ForecastMode::future, ForecastWindow::defaultWindow())),
        expected);
    // datedSections takes its range directly, so it can show what the future mode leaves out: the
    // task on 29 February and the project starting on the 10th share the month section, while the
    // March task is beyond the range.
    EXPECT_EQ(describeModel(ForecastModel::datedSections(in, DayRange{today, {2024, 2, 29}})),
              (std::vector<std::string>{"month:2024-02: leapDay | beforeStart"}));
}
