#pragma once

#include "VorlenkCore/Lists/Grouping/AreaGroup.h"
#include "VorlenkCore/Lists/Grouping/ProjectGroup.h"
#include "VorlenkCore/Records/TaskRows.h"
#include "VorlenkCore/Values/GtdList.h"

#include <vector>

namespace vorlenk {

// A page's tasks grouped by where they live: loose tasks, then projects in no area, then areas with
// their own tasks and projects. Tasks keep the order they were given in; projects and areas follow the
// manual rank order. The groups share the rows they are given; a plain list of tasks given to them becomes
// rows of its own.
struct GroupedTasks {
    TaskRows loose{};
    std::vector<ProjectGroup> looseProjects{};
    std::vector<AreaGroup> areas{};

    static GroupedTasks empty() { return {}; }
    bool isEmpty() const { return loose.empty() && looseProjects.empty() && areas.empty(); }
    // Loose tasks, loose projects' tasks, then each area's own tasks and its projects' tasks.
    std::vector<TaskItem> allTasks() const;

    // A task goes to its known project, else its known area, else loose. Projects of an area that is
    // not given are shown nowhere, with their tasks. The groups take the tasks over.
    static GroupedTasks make(TaskRows tasks, const std::vector<Project>& projects,
                             const std::vector<Area>& areas);
    // The grouping of a GTD list page; lists that do not group keep their members loose. Anytime leaves
    // out tasks of projects in Someday; only open projects are shown.
    static GroupedTasks list(GtdList list, TaskRows members, const std::vector<Project>& projects,
                             const std::vector<Area>& areas);
    // The top-level tasks an area page shows: its own tasks outside projects and those of its open
    // projects, in input order.
    static std::vector<TaskItem> areaMembers(const ID<Area>& area, const TaskRows& tasks,
                                             const std::vector<Project>& projects);
    // The same members, sharing the rows of `tasks`.
    static TaskRows areaMemberRows(const ID<Area>& area, const TaskRows& tasks,
                                   const std::vector<Project>& projects);
    // An area page: own tasks first, then its projects, without an area header.
    static GroupedTasks area(const ID<Area>& area, TaskRows rows, const std::vector<Project>& projects,
                             const std::vector<Area>& areas);

    bool operator==(const GroupedTasks& other) const = default;
};

} // namespace vorlenk
