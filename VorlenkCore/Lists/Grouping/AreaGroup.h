#pragma once

#include "VorlenkCore/Lists/Grouping/ProjectGroup.h"
#include "VorlenkCore/Records/Area.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <vector>

namespace vorlenk {

// An area with its own tasks on one page (not those of its projects) and its projects that have tasks
// there, in rank order.
struct AreaGroup {
    Area area;
    TaskRows tasks{};
    std::vector<ProjectGroup> projects{};

    const ID<Area>& id() const { return area.id; }

    bool operator==(const AreaGroup& other) const = default;
};

} // namespace vorlenk
