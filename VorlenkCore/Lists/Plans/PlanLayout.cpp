/*
 * Arranges tasks into the headed groups of a plan page or of the Today list. The work runs in two
 * stages: tasks are first sorted into buckets, by the plan's rules or by plain placement for
 * Today, and the buckets are then assembled into groups in display order. Both pages share the
 * second stage, so a change to the group order affects both. The membership test for a single task
 * repeats the page's rules separately and has to be kept in step with them.
 */
#include "VorlenkCore/Lists/Plans/PlanLayout.h"

#include "VorlenkCore/Ranks/RankOrder.h"
#include "VorlenkCore/Ranks/RankText.h"
#include "VorlenkCore/Records/Plan.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <algorithm>

namespace vorlenk::PlanLayout {

namespace {

// Completed tasks are not hidden here; whether they show depends on how they came to the plan.
bool isHidden(const TaskItem& task) {
    return task.isTrashed || task.isLogged || task.type == TaskType::header;
}

const Project* known(const ProjectsById& projectsById, const ID<Project>& id) {
    // A missing id and a null entry both come back as null, so callers need a single check.
    return projectsById.value(id, nullptr);
}

// Member projects in manual order; the hash's key order has no effect.
std::vector<const Project*> memberProjects(const Buckets& buckets, const ProjectsById& projectsById) {
    std::vector<const Project*> projects;
    projects.reserve(size_t(buckets.memberProjectTasks.size()));
    for (auto it = buckets.memberProjectTasks.keyBegin(); it != buckets.memberProjectTasks.keyEnd(); ++it) {
        if (const Project* project = known(projectsById, *it))
            projects.push_back(project);
    }
    std::stable_sort(projects.begin(), projects.end(),
                     [](const Project* a, const Project* b) { return RankOrder::precedes(*a, *b); });
    return projects;
}

// The areas in display order: those of areaOrder first, then the rest by identifier text. An area is shown
// when it holds tasks of its own or a project on the page.
std::vector<ID<Area>> orderedAreas(const Buckets& buckets, const std::vector<const Project*>& members,
                                   const std::vector<ID<Project>>& planProjectIds,
                                   const ProjectsById& projectsById, const std::vector<ID<Area>>& areaOrder) {
    // Collects areas from three sources: tasks filed directly under an area, projects with placed
    // tasks, and the plan's own projects. Projects with an area are only emitted while their area
    // is visited, so an area left out here would lose its project groups.
    QSet<ID<Area>> shown;
    for (auto it = buckets.byArea.keyBegin(); it != buckets.byArea.keyEnd(); ++it)
        shown.insert(*it);
    for (const Project* project : members) {
        if (project->areaId)
            shown.insert(*project->areaId);
    }
    for (const ID<Project>& id : planProjectIds) {
        const Project* project = known(projectsById, id);
        if (project && project->areaId)
            shown.insert(*project->areaId);
    }

    std::vector<ID<Area>> ordered;
    QSet<ID<Area>> taken;
    for (const ID<Area>& area : areaOrder) {
        // A repeated area would repeat its groups.
        if (shown.contains(area) && !taken.contains(area)) {
            ordered.push_back(area);
            taken.insert(area);
        }
    }
    // Areas that areaOrder does not mention are still shown. With areas A, B and C shown and an
    // areaOrder of B, X, B, the result is B, A, C: X is not shown and the second B is skipped.
    std::vector<ID<Area>> further;
    for (const ID<Area>& area : std::as_const(shown)) {
        if (!taken.contains(area))
            further.push_back(area);
    }
    // A QSet iterates in no particular order, so sorting by text keeps the page from rearranging
    // itself between calls.
    std::sort(further.begin(), further.end(),
              [](const ID<Area>& a, const ID<Area>& b) { return utf8Less(a.rawValue, b.rawValue); });
    ordered.insert(ordered.end(), further.begin(), further.end());
    return ordered;
}

} // namespace

bool isDue(const TaskItem& task, const DayDate& today, qint64 dueSoonDays) {
    // The window includes its last day: with today the 10th and a window of 3, a task due on the
    // 13th passes and one due on the 14th does not.
    return !task.isCompleted && task.dueDate && *task.dueDate <= today.addingDays(dueSoonDays);
}

std::vector<ID<Project>> planProjects(const Plan& plan, const ProjectsById& projectsById) {
    std::vector<ID<Project>> kept;
    QSet<ID<Project>> seen;
    for (const ID<Project>& id : plan.projectIds) {
        const Project* project = known(projectsById, id);
        // A repeated id would give two groups with one id.
        if (project && !project->isTrashed && !seen.contains(id)) {
            kept.push_back(id);
            seen.insert(id);
        }
    }
    return kept;
}

std::vector<Group> groups(const Plan& plan, const TaskRows& tasks, const ProjectsById& projectsById,
                          const std::vector<ID<Area>>& areaOrder, const DayDate& today, qint64 dueSoonDays) {
    const QSet<ID<TaskItem>> members(plan.taskIds.begin(), plan.taskIds.end());
    // The project list is filtered before partitioning, so a trashed or unknown project does not
    // draw its tasks onto the page. The list keeps the plan's order, and the set built from it
    // serves only for lookups.
    const std::vector<ID<Project>> projects = planProjects(plan, projectsById);
    const QSet<ID<Project>> projectSet(projects.begin(), projects.end());
    const Buckets buckets =
        partition(tasks, members, projectSet, projectsById, plan.options().includeDue, today, dueSoonDays);
    return assemble(buckets, projects, projectsById, areaOrder);
}

// No plan projects are passed on, so a project gets a group here only when one of the given tasks
// is placed in it. Null pointers are skipped in both lists.
std::vector<Group> groups(const std::vector<const TaskItem*>& today, const std::vector<const TaskItem*>& due,
                          const ProjectsById& projectsById, const std::vector<ID<Area>>& areaOrder) {
    Buckets buckets;
    for (const TaskItem* task : today) {
        if (task)
            place(*task, projectsById, buckets);
    }
    for (const TaskItem* task : due) {
        if (task)
            buckets.due.push_back(task->id);
    }
    return assemble(buckets, {}, projectsById, areaOrder);
}

bool contains(const TaskItem& task, const Plan& plan, const DayDate& today, qint64 dueSoonDays) {
    if (isHidden(task))
        return false;
    // A task added to the plan itself counts even when completed; one that comes in through its
    // project counts only while open.
    if (plan.contains(task.id))
        return true;
    if (task.projectId && plan.contains(*task.projectId))
        return !task.isCompleted;
    return plan.options().includeDue && isDue(task, today, dueSoonDays);
}

// Puts each visible task in at most one bucket, with the plan's projects tested first, then
// membership, then the due date. An open subtask of a plan project that was not added itself fails
// the first test and can still be listed as due.
Buckets partition(const TaskRows& tasks, const QSet<ID<TaskItem>>& taskIds,
                  const QSet<ID<Project>>& projectIds, const ProjectsById& projectsById, bool includeDue,
                  const DayDate& today, qint64 dueSoonDays) {
    Buckets buckets;
    for (const TaskItem& task : tasks) {
        if (isHidden(task))
            continue;
        const bool isMember = taskIds.contains(task.id);
        // A subtask added to the plan joins its plan project's group too, so the project is shown once.
        if (task.projectId && projectIds.contains(*task.projectId) && (!task.parentId || isMember)) {
            // Completed tasks of a plan project are left out unless they were added to the plan
            // themselves.
            if (!task.isCompleted || isMember)
                buckets.planProjectTasks[*task.projectId].push_back(task.id);
            // Skipping the rest keeps a plan project's task from also landing in the due bucket,
            // where it would be listed twice.
            continue;
        }
        // A member reaching this point does not belong to one of projectIds, since those were
        // handled above. The two project maps therefore share no key, which keeps a project from
        // getting two groups.
        if (isMember)
            place(task, projectsById, buckets);
        else if (includeDue && isDue(task, today, dueSoonDays))
            buckets.due.push_back(task.id);
    }
    return buckets;
}

void place(const TaskItem& task, const ProjectsById& projectsById, Buckets& into) {
    // The project wins over the area, so a task with both is filed under its project. If the
    // project is not known, the task falls back to its own area, then to the loose list.
    if (task.projectId && known(projectsById, *task.projectId))
        into.memberProjectTasks[*task.projectId].push_back(task.id);
    else if (task.areaId)
        into.byArea[*task.areaId].push_back(task.id);
    else
        into.loose.push_back(task.id);
}

std::vector<Group> assemble(const Buckets& buckets, const std::vector<ID<Project>>& projectIds,
                            const ProjectsById& projectsById, const std::vector<ID<Area>>& areaOrder) {
    // Computed once and used for both the areas and the project groups, so that the two agree on
    // which projects are present.
    const std::vector<const Project*> members = memberProjects(buckets, projectsById);
    std::vector<Group> result;
    const auto appendProjects = [&](const std::optional<ID<Area>>& area) {
        std::vector<Group> projects = projectGroups(area, members, buckets.memberProjectTasks, projectIds,
                                                    buckets.planProjectTasks, projectsById);
        std::move(projects.begin(), projects.end(), std::back_inserter(result));
    };

    if (!buckets.loose.empty())
        result.push_back(Group{Group::Kind::arealess(), buckets.loose});
    // An empty area selects the projects without an area; they must come before the first area's
    // heading.
    appendProjects(std::nullopt);
    for (const ID<Area>& area : orderedAreas(buckets, members, projectIds, projectsById, areaOrder)) {
        const auto own = buckets.byArea.constFind(area);
        // An area may be listed only because of its projects; it then gets no group of its own,
        // just the project groups that follow.
        if (own != buckets.byArea.cend() && !own->empty())
            result.push_back(Group{Group::Kind::area(area), *own});
        appendProjects(area);
    }
    if (!buckets.due.empty())
        result.push_back(Group{Group::Kind::due(), buckets.due});
    return result;
}

std::vector<Group> projectGroups(const std::optional<ID<Area>>& areaId,
                                 const std::vector<const Project*>& projects,
                                 const QHash<ID<Project>, std::vector<ID<TaskItem>>>& memberProjectTasks,
                                 const std::vector<ID<Project>>& planProjectIds,
                                 const QHash<ID<Project>, std::vector<ID<TaskItem>>>& planProjectTasks,
                                 const ProjectsById& projectsById) {
    std::vector<Group> result;
    for (const Project* project : projects) {
        // Two empty optionals compare equal, so passing no area matches exactly the projects
        // without one.
        if (project->areaId == areaId)
            result.push_back(Group{Group::Kind::project(project->id), memberProjectTasks.value(project->id)});
    }
    for (const ID<Project>& id : planProjectIds) {
        const Project* project = known(projectsById, id);
        // For a plan project without tasks the lookup yields an empty list, and the group is still
        // added so that its heading remains on the page.
        if (project && project->areaId == areaId)
            result.push_back(Group{Group::Kind::project(id), planProjectTasks.value(id)});
    }
    return result;
}

} // namespace vorlenk::PlanLayout
