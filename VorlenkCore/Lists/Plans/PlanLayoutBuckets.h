#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QHash>
#include <vector>

namespace vorlenk {

struct TaskItem;
struct Project;
struct Area;

namespace PlanLayout {

// Tasks sorted into the page's containers before the groups are assembled. Every list keeps the order in
// which its tasks were met; a map entry exists only once it holds a task.
struct Buckets {
    // Placed tasks with neither a known project nor an area.
    std::vector<ID<TaskItem>> loose{};
    // Placed tasks of an area outside a known project.
    QHash<ID<Area>, std::vector<ID<TaskItem>>> byArea{};
    // Top-level tasks of the plan's projects, and tasks of those projects added to the plan themselves.
    QHash<ID<Project>, std::vector<ID<TaskItem>>> planProjectTasks{};
    // Placed tasks whose project is known.
    QHash<ID<Project>, std::vector<ID<TaskItem>>> memberProjectTasks{};
    // Tasks listed only because they are due.
    std::vector<ID<TaskItem>> due{};

    bool operator==(const Buckets&) const = default;
};

} // namespace PlanLayout

} // namespace vorlenk
