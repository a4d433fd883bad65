#pragma once

#include "VorlenkCore/Records/Project.h"

namespace vorlenk {

// The project whose details sheet is open.
struct ProjectDetailsTarget {
    ID<Project> projectId;
    bool operator==(const ProjectDetailsTarget&) const = default;
};

} // namespace vorlenk
