#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"

#include "VorlenkCore/Lists/Grouping/GroupingRule.h"
#include "VorlenkCore/Ranks/RankOrder.h"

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
    GroupedTasks result;
    if (tasks.empty()) {
        return result;
    }
    // Duplicate records would show one group twice; the first of each id stands for it.
    const std::vector<Area> uniqueAreas = firstOfEachId(areas);
    QSet<ID<Area>> knownAreas;
    for (const Area& area : uniqueAreas) {
        knownAreas.insert(area.id);
    }

    // Rows are shared into their groups, never copied. Every known project has its (maybe empty) list
    // up front, so a task's project is looked up once.
    QHash<ID<Project>, std::vector<TaskRows::Row>> byProject;
    byProject.reserve(qsizetype(projects.size()));
    for (const Project& project : projects) {
        byProject[project.id];
    }
    QHash<ID<Area>, std::vector<TaskRows::Row>> byArea;
    std::vector<TaskRows::Row> loose;
    for (const TaskRows::Row& row : tasks.rows()) {
        const TaskItem& task = *row;
        if (const auto tasksOfProject = task.projectId ? byProject.find(*task.projectId) : byProject.end();
            tasksOfProject != byProject.end()) {
            tasksOfProject->push_back(row);
        } else if (task.areaId && knownAreas.contains(*task.areaId)) {
            byArea[*task.areaId].push_back(row);
        } else {
            loose.push_back(row);
        }
    }
    result.loose = TaskRows(std::move(loose));

    // Only the projects that got tasks are put in order; the first record of each id stands for it.
    std::vector<Project> rankedProjects;
    {
        QSet<ID<Project>> taken;
        for (const Project& project : projects) {
            const auto tasksOfProject = byProject.constFind(project.id);
            if (!tasksOfProject->empty() && !taken.contains(project.id)) {
                taken.insert(project.id);
                rankedProjects.push_back(project);
            }
        }
        rankedProjects = RankOrder::sorted(rankedProjects);
    }
    // Each project and area is taken at most once, so its task list can be moved out of the table.
    const auto projectGroups = [&](const std::optional<ID<Area>>& area) {
        std::vector<ProjectGroup> groups;
        for (const Project& project : rankedProjects) {
            if (project.areaId != area) {
                continue;
            }
            if (const auto tasksOfProject = byProject.find(project.id); tasksOfProject != byProject.end()) {
                groups.push_back(ProjectGroup{project, TaskRows(std::move(*tasksOfProject))});
            }
        }
        return groups;
    };

    result.looseProjects = projectGroups(std::nullopt);
    for (const Area& area : RankOrder::sorted(uniqueAreas)) {
        AreaGroup group{area, TaskRows(byArea.take(area.id)), projectGroups(area.id)};
        if (!group.tasks.empty() || !group.projects.empty()) {
            result.areas.push_back(std::move(group));
        }
    }
    return result;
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
    std::vector<TaskRows::Row> kept;
    kept.reserve(members.size());
    for (const TaskRows::Row& row : members.rows()) {
        if (!row->projectId || !somedayProjects.contains(*row->projectId)) {
            kept.push_back(row);
        }
    }
    return make(TaskRows(std::move(kept)), openProjects(projects), areas);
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
