#pragma once

#include "VorlenkCore/Dates/Calendar.h"
#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Integration/WatchCommandFacts.h"
#include "VorlenkCore/Values/GtdList.h"
#include "VorlenkCore/Watch/Model/WatchBrowsePage.h"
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

    std::optional<TaskItem> task(const ID<TaskItem>& id) const;
    std::optional<WatchProject> findProject(const ID<Project>& id) const;
    std::optional<Area> findArea(const ID<Area>& id) const;
    const std::vector<Project>& projectRecords() const { return projectRecords_; }
    // The records of a task's subtasks, in list order.
    std::vector<TaskItem> childrenOf(const ID<TaskItem>& id) const;

private:
    WatchWorkspace workspace_;
    DayDate today_;
    Calendar calendar_;
    Index index_;
    std::vector<Project> projectRecords_;
};

} // namespace vorlenk
