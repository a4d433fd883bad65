#pragma once

#include "VorlenkCore/Dates/DateBucket.h"
#include "VorlenkCore/Records/Project.h"
#include "VorlenkCore/Records/TaskRows.h"

#include <vector>

namespace vorlenk {

// One dated section with its tasks and projects.
struct DateGroup {
    DateBucket bucket;
    // The rows of the tasks read, shared with it: a page that follows the forecast knows an unchanged row
    // by its address.
    TaskRows tasks{};
    std::vector<Project> projects{};

    bool operator==(const DateGroup&) const = default;
};

} // namespace vorlenk
