#pragma once

#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <vector>

namespace vorlenk {

// A project with its tasks on one page, in the page's order; the rows are shared, not copied.
struct ProjectGroup {
    Project project;
    TaskRows tasks{};

    const ID<Project>& id() const { return project.id; }

    bool operator==(const ProjectGroup& other) const = default;
};

} // namespace vorlenk
