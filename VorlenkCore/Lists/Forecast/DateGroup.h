#pragma once

#include "VorlenkCore/Dates/DateBucket.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskItem.h"

#include <vector>

namespace vorlenk {

// One dated section with its tasks and projects.
struct DateGroup {
    DateBucket bucket;
    std::vector<TaskItem> tasks{};
    std::vector<Project> projects{};

    bool operator==(const DateGroup&) const = default;
};

} // namespace vorlenk
