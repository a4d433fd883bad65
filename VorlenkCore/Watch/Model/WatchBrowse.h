#pragma once

// No desktop program runs the watch companion's areas: there is no watch to pair with. This one is
// exercised by tests/VorlenkCore/Watch/Model.

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Integration/WatchCommandFacts.h"
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"
#include "VorlenkCore/Lists/Forecast/ForecastPlacement.h"
#include "VorlenkCore/Records/Tags/TagTree.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkCore/Watch/Command/WatchContainer.h"
#include "VorlenkCore/Watch/Model/WatchAreasPage.h"
#include "VorlenkCore/Watch/Model/WatchBrowsePage.h"
#include "VorlenkCore/Watch/Model/WatchForecastPage.h"
#include "VorlenkCore/Watch/Model/WatchPickerEntry.h"
#include "VorlenkCore/Watch/Model/WatchReviewPage.h"
#include "VorlenkCore/Watch/Model/WatchTaskDetail.h"
#include "VorlenkCore/Watch/Model/WatchViewSlot.h"
#include "VorlenkCore/Watch/Workspace/WatchWorkspace.h"

#include <QHash>
#include <optional>
#include <vector>

namespace vorlenk {

// What the watch builds every page from: one received workspace, the day it takes as today and a
// calendar, with an index of the open tasks. Immutable; every page and answer is computed on demand
// and never fails: an identifier that matches nothing gives an absent answer.
class WatchBrowse {
public:
    // Positions in the workspace's open tasks.
    struct Index {
        // The first position of each identifier.
        QHash<ID<TaskItem>, qsizetype> byId;
        // Subtasks under their parent, in list order.
        QHash<ID<TaskItem>, std::vector<qsizetype>> children;
        // Tasks without a parent under their project, in list order.
        QHash<ID<Project>, std::vector<qsizetype>> topLevelByProject;

        explicit Index(const std::vector<WatchTask>& tasks);
    };

    // The most task rows one page carries.
    static constexpr qint64 rowLimit = 50;
    // The forecast strip: the browse day and the six after it, tasks placed by due day only.
    static constexpr qint64 timelineDays = 7;
    static constexpr ForecastPlacement forecastPlacement = ForecastPlacement::due;
    // Plans on the watch show tasks due within this many days.
    static constexpr qint64 planDueSoonDays = 1;

    WatchBrowse(WatchWorkspace workspace, const DayDate& today, Calendar calendar);

    const WatchWorkspace& workspace() const { return workspace_; }
    const DayDate& today() const { return today_; }
    const Calendar& calendar() const { return calendar_; }
    const Index& index() const { return index_; }

    // The row of a task: ring with the aggregate completion of its subtasks, subtask progress, the start
    // day only when preferred and present (else the due day), the context line when asked.
    WatchBrowseRow row(const TaskItem& task, bool preferStart, bool withContext, bool isContextParent) const;
    // The names of the project and area of the task, or of its open parent when it has one.
    WatchRowContext taskContext(const TaskItem& task) const;
    // The page cut to the row limit over its sections in order; later sections go once the limit is
    // reached, and moreOnPhone counts every row left out.
    WatchBrowsePage capped(WatchBrowsePage page) const;
    // The fraction a task's dial shows; absent for unknown, logged, template and header tasks and for
    // tasks with subtasks.
    std::optional<double> completionDial(const ID<TaskItem>& id) const;
    // The facts of an open task with its subtasks, else of a logged one without; absent when unknown.
    std::optional<WatchCommandFacts> commandFacts(const ID<TaskItem>& id) const;

    // The page of one GTD list: members in list order (Upcoming by start day and manual order), grouped
    // by project and area on the grouped lists, capped to the row limit.
    WatchBrowsePage list(GtdList list) const;

    // The default picker: plans, areas and projects, tags, the grouped lists, forecast, review, logbook;
    // counts from the header alone.
    std::vector<WatchPickerEntry> picker() const { return picker(workspace_.header); }
    static std::vector<WatchPickerEntry> picker(const WatchWorkspaceHeader& header);
    // One entry per slot, in slot order; a plan the header no longer holds is skipped.
    static std::vector<WatchPickerEntry> picker(const WatchWorkspaceHeader& header,
                                                const std::vector<WatchViewSlot>& viewSlots);

    // One section per group of the plan's layout, due soon meaning within a day of the browse day;
    // an unknown plan gives an empty page.
    WatchBrowsePage plan(const ID<Plan>& id) const;
    // The top-level tags with their counts.
    std::vector<WatchTagRow> tags() const;
    // The open tasks carrying the tag or a tag below it, grouped by container, the tag's children
    // above the sections.
    WatchBrowsePage tag(const ID<Tag>& id) const;

    WatchForecastPage forecast() const;
    // The projects and tasks due that day; a day outside the strip has none.
    WatchBrowsePage forecastDay(const DayDate& day) const;
    WatchBrowsePage forecastOverdue() const;

    // The projects due for review by urgency, upcoming left out; the watch's own review times stand
    // in for the projects' last review.
    WatchReviewPage review(const QDateTime& now, const QHash<ID<Project>, QDateTime>& reviewed) const;
    qint64 reviewDueCount(const QDateTime& now, const QHash<ID<Project>, QDateTime>& reviewed) const;
    // False for an unknown, completed, logged or trashed project.
    bool isDueForReview(const ID<Project>& id, const QDateTime& now,
                        const std::optional<QDateTime>& reviewedAt) const;

    // One section per day of the last week that finished work, newest day first.
    WatchBrowsePage logbook(const QDateTime& now) const;

    // Open projects in no area, then per area, 50 project rows in all.
    WatchAreasPage areasAndProjects() const;
    // The area's own top-level tasks, with its open projects above them.
    WatchBrowsePage area(const ID<Area>& id) const;
    // The project's top-level tasks, split into sections at its headers.
    WatchBrowsePage project(const ID<Project>& id) const;

    // The open or logged task as the detail shows it; absent when the workspace holds neither.
    std::optional<WatchTaskDetail> detail(const ID<TaskItem>& id) const;
    // The names a container shows: a project with its area, an area alone, or none.
    WatchRowContext context(const WatchContainer& container) const;
    std::optional<RecurrenceRule> seriesRule(const ID<TaskItem>& templateId) const {
        return workspace_.header.ruleOfSeries(templateId);
    }

    // The browse value with the tasks that the workspace does not hold yet added behind its own, so
    // every page shows pending captures like other tasks. Unchanged when nothing is new.
    WatchBrowse adding(const std::vector<TaskItem>& tasks) const;

    std::optional<TaskItem> task(const ID<TaskItem>& id) const;
    std::optional<WatchProject> findProject(const ID<Project>& id) const;
    std::optional<Area> findArea(const ID<Area>& id) const;
    const std::vector<Project>& projectRecords() const { return projectRecords_; }
    // The records of a task's subtasks, in list order.
    std::vector<TaskItem> childrenOf(const ID<TaskItem>& id) const;

private:
    ForecastModel::Input forecastInput() const;
    std::optional<DateGroup> forecastGroup(const ForecastModel::Input& input, const DayDate& day) const;
    std::vector<Project> reviewedProjects(const QHash<ID<Project>, QDateTime>& reviewed) const;
    WatchTagRow tagRow(const TagTree& tree, const Tag& tag) const;
    // The cue of an area, when it is a "#RRGGBB" text.
    std::optional<QString> cueColorOf(const std::optional<ID<Area>>& id) const;

    WatchWorkspace workspace_;
    DayDate today_;
    Calendar calendar_;
    Index index_;
    std::vector<Project> projectRecords_;
};

} // namespace vorlenk
