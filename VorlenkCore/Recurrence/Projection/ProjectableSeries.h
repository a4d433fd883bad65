#pragma once

#include "VorlenkCore/Records/TaskItem.h"

#include <vector>

namespace vorlenk {

// A series as projection sees it: its template and every occurrence row written so far, in any state.
struct ProjectableSeries {
    TaskItem templateTask;
    std::vector<TaskItem> occurrences;

    bool operator==(const ProjectableSeries&) const = default;
};

} // namespace vorlenk
