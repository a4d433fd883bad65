#pragma once

#include "VorlenkCore/Dates/DayDate.h"
#include "VorlenkCore/Lists/Plans/PlanLayoutBuckets.h"
#include "VorlenkCore/Lists/Plans/PlanLayoutGroup.h"
#include "VorlenkCore/Records/ID.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;
struct Plan;

// Which tasks a plan's page lists, under which headings and in which order; the same grouping arranges the
// Today list. Pure: nothing is stored, every call works on its arguments alone.
namespace PlanLayout {

// Projects by id, as the read model indexes them; a null entry counts as a project that is not known.
using ProjectsById = QHash<ID<Project>, const Project*>;

// Open, and due on or before today plus the window; overdue days always pass.
bool isDue(const TaskItem& task, const DayDate& today, qint64 dueSoonDays);

// The plan page: the loose group first, then the groups of projects without area, then per area its own
// group and its projects' groups, then the due group. Header, logged and trashed tasks never appear. A
// project of the plan is shown, empty or not, as long as it is known and not trashed. No two groups share
// an id.
std::vector<Group> groups(const Plan& plan, const TaskRows& tasks, const ProjectsById& projectsById,
                          const std::vector<ID<Area>>& areaOrder, const DayDate& today, qint64 dueSoonDays);

// The Today list in the same shape: every given task is placed, the due ones go to the due group as given.
std::vector<Group> groups(const std::vector<const TaskItem*>& today, const std::vector<const TaskItem*>& due,
                          const ProjectsById& projectsById, const std::vector<ID<Area>>& areaOrder);

// Whether the task belongs to the plan's page. Unlike the page, an open subtask of a plan project counts,
// and the plan project's own state is not looked at.
bool contains(const TaskItem& task, const Plan& plan, const DayDate& today, qint64 dueSoonDays);

// The plan's projects that are known and not trashed, in plan order, each once.
std::vector<ID<Project>> planProjects(const Plan& plan, const ProjectsById& projectsById);

// Sorts the candidates into buckets. `taskIds` are the plan's tasks, `projectIds` its live projects.
Buckets partition(const TaskRows& tasks, const QSet<ID<TaskItem>>& taskIds,
                  const QSet<ID<Project>>& projectIds, const ProjectsById& projectsById, bool includeDue,
                  const DayDate& today, qint64 dueSoonDays);

// Files one task by its known project, else its area, else as loose; looks at nothing else.
void place(const TaskItem& task, const ProjectsById& projectsById, Buckets& into);

// The groups of the buckets, with the plan's live projects in plan order.
std::vector<Group> assemble(const Buckets& buckets, const std::vector<ID<Project>>& projectIds,
                            const ProjectsById& projectsById, const std::vector<ID<Area>>& areaOrder);

// The project groups of one area (or of no area): the member projects in the given order, then the plan's
// projects in plan order, an empty group for a plan project without tasks.
std::vector<Group> projectGroups(const std::optional<ID<Area>>& areaId,
                                 const std::vector<const Project*>& projects,
                                 const QHash<ID<Project>, std::vector<ID<TaskItem>>>& memberProjectTasks,
                                 const std::vector<ID<Project>>& planProjectIds,
                                 const QHash<ID<Project>, std::vector<ID<TaskItem>>>& planProjectTasks,
                                 const ProjectsById& projectsById);

} // namespace PlanLayout

} // namespace vorlenk
