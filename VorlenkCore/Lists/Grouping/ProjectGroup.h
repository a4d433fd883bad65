#pragma once

#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <vector>

namespace vorlenk {

// A project with its tasks on one page, in the page's order.
struct ProjectGroup {
    Project project;
    std::vector<TaskItem> tasks{};

    const ID<Project>& id() const { return project.id; }

    bool operator==(const ProjectGroup& other) const = default;
};

} // namespace vorlenk
