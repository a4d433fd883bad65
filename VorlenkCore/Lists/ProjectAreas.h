#pragma once

#include "VorlenkCore/Records/ID.h"

#include <QHash>
#include <optional>
#include <vector>

namespace vorlenk {

struct Project;
struct Area;

// Which area each project lies in, so a filter places a task by its project's area with one lookup.
struct ProjectAreas {
    // An entry without area records a project that lies in no area.
    QHash<ID<Project>, std::optional<ID<Area>>> areaByProject;

    ProjectAreas() = default;
    // One entry per project; of two projects with one id the later wins.
    explicit ProjectAreas(const std::vector<Project>& projects);

    static ProjectAreas empty() { return {}; }

    // Whether the project has an entry at all, with or without area.
    bool knows(const ID<Project>& project) const { return areaByProject.contains(project); }
    // None for an unknown project and for one in no area.
    std::optional<ID<Area>> areaId(const ID<Project>& project) const;

    bool operator==(const ProjectAreas& other) const = default;
};

size_t qHash(const ProjectAreas& areas, size_t seed = 0);

} // namespace vorlenk
