#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Dates/DayRange.h"
#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Forecast/ForecastMode.h"
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/Lists/Forecast/ForecastSection.h"
#include "VorlenkCore/Lists/Forecast/ForecastWindow.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QHash>
#include <vector>

namespace vorlenk {

// What the forecast shows: which tasks and projects fall on which days, what is overdue, and how many
// items each day holds. Overdue goes by the due date alone, strictly before today.
struct ForecastModel {
    struct Input {
        TaskRows tasks{};
        std::vector<Project> projects{};
        ListFilters filters{};
        ProjectAreas projectAreas{};
        ForecastPlacement placement = ForecastPlacement::due;
        DayDate today{};
        Calendar calendar{};
    };

    // Window: the dated sections of the window's visible range (none when it ends before today). Past: one
    // overdue section, or none when nothing is overdue. Future: the dated sections from futureStart on.
    static std::vector<ForecastSection> sections(const Input& input, ForecastMode mode,
                                                 const ForecastWindow& window);
    // Candidates and qualifying projects of the range, grouped by date: tasks from today on, projects from
    // tomorrow on.
    static std::vector<ForecastSection> datedSections(const Input& input, const DayRange& range);

    // Candidates due strictly before today, earliest due first, equal days in input order.
    static TaskRows pastTasks(const Input& input);
    // As many as pastTasks gives, counted without copying them.
    static qint64 pastCount(const Input& input);
    // The first day of the month after next.
    static DayDate futureStart(const Input& input);
    // Candidates placed on or after futureStart; projects are not counted.
    static qint64 futureCount(const Input& input);
    // Items per day in the range: candidate tasks by their placement day (days before today too) and
    // qualifying projects by their start day. Days without items have no entry.
    static QHash<DayDate, qint64> occupancy(const Input& input, const DayRange& range);

    // An open, live, ordinary task that passes the filters and has a placement day; the day, or none.
    static std::optional<DayDate> candidateDay(const Input& input, const TaskItem& task);
    // An open, live project not in Someday that passes the filters and starts within the range.
    static bool qualifies(const Input& input, const Project& project, const DayRange& range);
};

} // namespace vorlenk
