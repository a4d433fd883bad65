/*
 * Selects the tasks and projects that belong to a stretch of days and returns them as sections or
 * as counts. The mode picks the route in sections: window and future go through datedSections,
 * which selects the items and leaves the grouping to DateGrouping, while past wraps the result of
 * pastTasks. The counting methods repeat the selection tests without collecting rows, so a change
 * to a test in one place must be made in its counterpart too. Nothing is kept between calls; each
 * result follows from the Input alone.
 */
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"

#include "VorlenkCore/Lists/Forecast/DateGrouping.h"

#include <algorithm>

namespace vorlenk {

namespace {

// Tests one to four of a forecast candidate: everything but having a placement day.
bool isShownTask(const ForecastModel::Input& input, const TaskItem& task) {
    return task.isOpen() && input.filters.matches(task, input.today, input.projectAreas);
}

// Keeps a task's input position beside its due day, so the sort can settle ties and the row can be
// fetched by index afterwards.
struct DatedTask {
    size_t index;
    DayDate due;
    const TaskItem* task;
};

} // namespace

std::optional<DayDate> ForecastModel::candidateDay(const Input& input, const TaskItem& task) {
    // Most tasks have no day: that answer costs a look at two fields, the filters far more.
    std::optional<DayDate> day = placementDate(input.placement, task);
    if (!day || !isShownTask(input, task)) {
        return std::nullopt;
    }
    return day;
}

namespace {

// A candidate placed within the range; the range is tested before the filters, which cost more.
bool isCandidateWithin(const ForecastModel::Input& input, const TaskItem& task, const DayRange& range) {
    const std::optional<DayDate> day = placementDate(input.placement, task);
    // A task without a day stops at the first operand, before the day is read.
    return day && range.contains(*day) && isShownTask(input, task);
}

} // namespace

bool ForecastModel::qualifies(const Input& input, const Project& project, const DayRange& range) {
    // The start date is tested for presence before the last operand reads it, so this order must
    // stay. A project without a start date never qualifies.
    return !project.isCompleted && !project.isLogged && !project.isTrashed && !project.isSomedayMaybe &&
           project.startDate && input.filters.matches(project, input.today) &&
           range.contains(*project.startDate);
}

TaskRows ForecastModel::pastTasks(const Input& input) {
    std::vector<DatedTask> overdue;
    for (size_t i = 0; i < input.tasks.size(); ++i) {
        const TaskItem& task = input.tasks[i];
        // The placement plays no part here: a task that started last week and is due tomorrow is
        // not overdue, even under startOrDue.
        if (task.dueDate && *task.dueDate < input.today && isShownTask(input, task)) {
            overdue.push_back(DatedTask{i, *task.dueDate, &task});
        }
    }
    // std::sort does not keep equal elements in order, so the index decides between equal due
    // days. With due days 5, 3, 5 at indexes 0, 1, 2 the result is 1, 0, 2.
    std::sort(overdue.begin(), overdue.end(), [](const DatedTask& a, const DatedTask& b) {
        return a.due != b.due ? a.due < b.due : a.index < b.index;
    });
    TaskRows tasks;
    tasks.reserve(overdue.size());
    for (const DatedTask& dated : overdue) {
        tasks.push_back(input.tasks.row(dated.index));
    }
    return tasks;
}

qint64 ForecastModel::pastCount(const Input& input) {
    return std::count_if(input.tasks.cbegin(), input.tasks.cend(), [&](const TaskItem& task) {
        return task.dueDate && *task.dueDate < input.today && isShownTask(input, task);
    });
}

DayDate ForecastModel::futureStart(const Input& input) {
    // For any day in January this goes to 1 February, then to the last of February, then one day
    // on to 1 March. Month lengths and leap years are left to the calendar.
    return input.today.firstOfNextMonth(input.calendar).lastOfMonth(input.calendar).addingDays(1);
}

std::vector<ForecastSection> ForecastModel::datedSections(const Input& input, const DayRange& range) {
    TaskRows tasks;
    for (size_t i = 0; i < input.tasks.size(); ++i) {
        if (isCandidateWithin(input, input.tasks[i], range)) {
            tasks.push_back(input.tasks.row(i));
        }
    }
    std::vector<Project> projects;
    for (const Project& project : input.projects) {
        if (qualifies(input, project, range)) {
            projects.push_back(project);
        }
    }
    std::vector<ForecastSection> sections;
    for (DateGroup& group :
         DateGrouping::groups(tasks, projects, input.today, input.calendar, input.placement)) {
        // The loop keeps the returned vector alive until it ends and nothing reads a group again,
        // so each one can be moved out.
        sections.push_back(ForecastSection::dated(std::move(group)));
    }
    return sections;
}

std::vector<ForecastSection> ForecastModel::sections(const Input& input, ForecastMode mode,
                                                     const ForecastWindow& window) {
    switch (mode) {
    case ForecastMode::window:
        // A window that lies wholly before today has no visible range and gives an empty list.
        if (const std::optional<DayRange> range = window.visibleRange(input.today, input.calendar)) {
            return datedSections(input, *range);
        }
        return {};
    case ForecastMode::past:
        if (TaskRows overdue = pastTasks(input); !overdue.empty()) {
            return {ForecastSection::overdue(std::move(overdue))};
        }
        return {};
    case ForecastMode::future:
        // The last day serves as an open end; futureCount needs none because it compares with the
        // start only.
        return datedSections(input, DayRange{futureStart(input), DayDate{9999, 12, 31}});
    }
    return {};
}

qint64 ForecastModel::futureCount(const Input& input) {
    // Worked out once, since it is the same day for each task.
    const DayDate start = futureStart(input);
    return std::count_if(input.tasks.cbegin(), input.tasks.cend(), [&](const TaskItem& task) {
        const std::optional<DayDate> day = placementDate(input.placement, task);
        return day && *day >= start && isShownTask(input, task);
    });
}

QHash<DayDate, qint64> ForecastModel::occupancy(const Input& input, const DayRange& range) {
    QHash<DayDate, qint64> counts;
    for (const TaskItem& task : input.tasks) {
        if (isCandidateWithin(input, task, range)) {
            // isCandidateWithin has already established that the day exists. A missing entry
            // starts at 0, so the first item makes it 1.
            ++counts[*placementDate(input.placement, task)];
        }
    }
    for (const Project& project : input.projects) {
        if (qualifies(input, project, range)) {
            // Projects add to the same entries as tasks: two tasks and one project on a day give
            // 3.
            ++counts[*project.startDate];
        }
    }
    return counts;
}

} // namespace vorlenk
