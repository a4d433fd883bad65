#pragma once

#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"

#include <vector>

namespace vorlenk {

// The tasks of a page sorted into slots, each slot standing for one project or area (null for a slot that
// never gets tasks), and the loose ones; made into groups they give the page's grouping.
struct GroupBuckets {
    std::vector<const Project*> projects;
    std::vector<std::vector<TaskRows::Row>> byProject;
    std::vector<const Area*> areas;
    std::vector<std::vector<TaskRows::Row>> byArea;
    std::vector<TaskRows::Row> loose;

    GroupBuckets(size_t projectSlots, size_t areaSlots)
        : projects(projectSlots), byProject(projectSlots), areas(areaSlots), byArea(areaSlots) {}

    // Projects and areas in rank order, ties in slot order, each project under its area; a project whose
    // area has no slot is left out. The slots' rows are moved into the groups.
    GroupedTasks groups() &&;
};

} // namespace vorlenk
