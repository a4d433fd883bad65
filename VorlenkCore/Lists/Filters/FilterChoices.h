#pragma once

#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/Records/ID.h"

#include <QSet>
#include <vector>

namespace vorlenk {

struct TaskItem;

// The tags, projects and areas a filter bar offers.
struct FilterChoices {
    QSet<ID<Tag>> tagIds{};
    QSet<ID<Project>> projectIds{};
    QSet<ID<Area>> areaIds{};

    // What the tasks use: their tags, their projects known to the map with those projects' areas,
    // and the own area of tasks without project.
    static FilterChoices used(const std::vector<TaskItem>& tasks, const ProjectAreas& projects);
    // These choices plus whatever the filter has selected, so a pick stays offered when no task uses it.
    FilterChoices keeping(const ListFilters& filters, const ProjectAreas& projects) const;

    bool operator==(const FilterChoices& other) const = default;
};

size_t qHash(const FilterChoices& choices, size_t seed = 0);

} // namespace vorlenk
