#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"

#include "VorlenkCore/Lists/Grouping/GroupBuckets.h"
#include "VorlenkCore/Lists/Grouping/GroupingRule.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace vorlenk {

namespace {

// The records of each id once, the first one winning, in input order.
template <class Record> std::vector<Record> firstOfEachId(const std::vector<Record>& records) {
    std::vector<Record> unique;
    QSet<decltype(Record::id)> seen;
    for (const Record& record : records) {
        if (!seen.contains(record.id)) {
            seen.insert(record.id);
            unique.push_back(record);
        }
    }
    return unique;
}

std::vector<Project> openProjects(const std::vector<Project>& projects) {
    std::vector<Project> open;
    std::copy_if(projects.cbegin(), projects.cend(), std::back_inserter(open),
                 [](const Project& project) { return project.isActive(); });
    return open;
}

// The grouping of make(), leaving out the tasks of the `dropped` projects. Each task's project is looked up
// once, for the drop and the group together, and the rows are moved into their groups: on a big page the
// look-ups of the tasks' ids and the rows' counts are what costs.
GroupedTasks grouped(std::vector<TaskRows::Row> tasks, const std::vector<Project>& projects,
                     const std::vector<Area>& areas, const QSet<ID<Project>>& dropped) {
    if (tasks.empty()) {
        return {};
    }
    // Duplicate records would show one group twice; the first of each id stands for it.
    const std::vector<Project> uniqueProjects = firstOfEachId(projects);
    const std::vector<Area> uniqueAreas = firstOfEachId(areas);
    // Every known project and area has its slot from the start, so a task finds its group in one look-up;
    // a group that stays empty is not shown. A dropped project's slot says so, whatever else it is.
    constexpr qsizetype droppedSlot = -1;
    QHash<ID<Project>, qsizetype> projectSlot;
    projectSlot.reserve(qsizetype(uniqueProjects.size()) + dropped.size());
    GroupBuckets buckets(uniqueProjects.size(), uniqueAreas.size());
    for (size_t index = 0; index < uniqueProjects.size(); ++index) {
        projectSlot.insert(uniqueProjects[index].id, qsizetype(index));
        buckets.projects[index] = &uniqueProjects[index];
    }
    for (const ID<Project>& id : dropped) {
        projectSlot.insert(id, droppedSlot);
    }
    QHash<ID<Area>, qsizetype> areaSlot;
    areaSlot.reserve(qsizetype(uniqueAreas.size()));
    for (size_t index = 0; index < uniqueAreas.size(); ++index) {
        areaSlot.insert(uniqueAreas[index].id, qsizetype(index));
        buckets.areas[index] = &uniqueAreas[index];
    }
    // The look-ups wait on memory, each task's record and then its ids' text: the tasks a few steps on are
    // asked for while this one is placed.
    constexpr size_t ahead = 8;
    for (size_t at = 0; at < tasks.size(); ++at) {
        if (at + 2 * ahead < tasks.size()) {
            __builtin_prefetch(&tasks[at + 2 * ahead]->projectId);
        }
        if (at + ahead < tasks.size()) {
            if (const TaskItem& next = *tasks[at + ahead]; next.projectId) {
                __builtin_prefetch(next.projectId->rawValue.constData());
            }
        }
        TaskRows::Row& row = tasks[at];
        const TaskItem& task = *row;
        if (task.projectId) {
            if (const auto slot = projectSlot.constFind(*task.projectId); slot != projectSlot.cend()) {
                if (*slot != droppedSlot) {
                    buckets.byProject[size_t(*slot)].push_back(std::move(row));
                }
                continue;
            }
        }
        if (task.areaId) {
            if (const auto slot = areaSlot.constFind(*task.areaId); slot != areaSlot.cend()) {
                buckets.byArea[size_t(*slot)].push_back(std::move(row));
                continue;
            }
        }
        buckets.loose.push_back(std::move(row));
    }
    return std::move(buckets).groups();
}

} // namespace

std::vector<TaskItem> GroupedTasks::allTasks() const {
    std::vector<TaskItem> all = loose.toVector();
    const auto appendProjects = [&all](const std::vector<ProjectGroup>& groups) {
        for (const ProjectGroup& group : groups) {
            all.insert(all.end(), group.tasks.cbegin(), group.tasks.cend());
        }
    };
    appendProjects(looseProjects);
    for (const AreaGroup& group : areas) {
        all.insert(all.end(), group.tasks.cbegin(), group.tasks.cend());
        appendProjects(group.projects);
    }
    return all;
}

GroupedTasks GroupedTasks::make(TaskRows tasks, const std::vector<Project>& projects,
                                const std::vector<Area>& areas) {
    return grouped(std::move(tasks).takeRows(), projects, areas, {});
}

GroupedTasks GroupedTasks::list(GtdList list, TaskRows members, const std::vector<Project>& projects,
                                const std::vector<Area>& areas) {
    if (!GroupingRule::shouldGroup(list)) {
        return GroupedTasks{std::move(members), {}, {}};
    }
    if (list != GtdList::anytime) {
        return make(std::move(members), openProjects(projects), areas);
    }
    QSet<ID<Project>> somedayProjects;
    for (const Project& project : projects) {
        if (project.isSomedayMaybe) {
            somedayProjects.insert(project.id);
        }
    }
    return grouped(std::move(members).takeRows(), openProjects(projects), areas, somedayProjects);
}

std::vector<TaskItem> GroupedTasks::areaMembers(const ID<Area>& area, const TaskRows& tasks,
                                                const std::vector<Project>& projects) {
    return areaMemberRows(area, tasks, projects).toVector();
}

TaskRows GroupedTasks::areaMemberRows(const ID<Area>& area, const TaskRows& tasks,
                                      const std::vector<Project>& projects) {
    QSet<ID<Project>> areaProjects;
    for (const Project& project : projects) {
        if (project.areaId == area && project.isActive()) {
            areaProjects.insert(project.id);
        }
    }
    std::vector<TaskRows::Row> members;
    for (const TaskRows::Row& row : tasks.rows()) {
        const TaskItem& task = *row;
        if (task.parentId) {
            continue;
        }
        const bool ownTask = !task.projectId && task.areaId == area;
        const bool inOpenProject = task.projectId && areaProjects.contains(*task.projectId);
        if (ownTask || inOpenProject) {
            members.push_back(row);
        }
    }
    return TaskRows(std::move(members));
}

GroupedTasks GroupedTasks::area(const ID<Area>& area, TaskRows rows, const std::vector<Project>& projects,
                                const std::vector<Area>& areas) {
    GroupedTasks grouped = make(std::move(rows), openProjects(projects), areas);
    const auto group =
        std::find_if(grouped.areas.begin(), grouped.areas.end(),
                     [&area](const AreaGroup& candidate) { return candidate.area.id == area; });
    if (group == grouped.areas.end()) {
        return grouped;
    }
    GroupedTasks page;
    page.loose = std::move(grouped.loose);
    page.loose.reserve(page.loose.size() + group->tasks.size());
    for (const TaskRows::Row& row : group->tasks.rows()) {
        page.loose.push_back(row);
    }
    page.looseProjects = std::move(group->projects);
    return page;
}

} // namespace vorlenk
