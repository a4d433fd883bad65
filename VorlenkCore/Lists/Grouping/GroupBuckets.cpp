/*
 * Turns filled slots into the finished grouping: the loose rows, ranked projects without an area,
 * then ranked areas with their projects. Sorting works on slot indexes, so the parallel vectors
 * stay aligned, and the records pointed to must still exist while this runs.
 */
#include "VorlenkCore/Lists/Grouping/GroupBuckets.h"

#include "VorlenkCore/Ranks/RankOrder.h"

#include <algorithm>

namespace vorlenk {

GroupedTasks GroupBuckets::groups() && {
    GroupedTasks result;
    result.loose = TaskRows(std::move(loose));
    const auto rankPrecedes = [](const auto* a, const auto* b) { return RankOrder::precedes(*a, *b); };
    // Only the projects that got tasks are put in order.
    std::vector<size_t> rankedProjects;
    for (size_t slot = 0; slot < projects.size(); ++slot) {
        // Tested before the project pointer is ever read, so a slot may hold a null project as
        // long as its row list stays empty.
        if (!byProject[slot].empty()) {
            rankedProjects.push_back(slot);
        }
    }
    // With rows in slots 0 and 2 only, and project 2 ranked before project 0, this turns {0, 2}
    // into {2, 0}; byProject itself is not reordered.
    std::stable_sort(rankedProjects.begin(), rankedProjects.end(),
                     [&](size_t a, size_t b) { return rankPrecedes(projects[a], projects[b]); });
    // Each project and area is taken at most once, so its task list can be moved out of its slot.
    const auto projectGroups = [&](const std::optional<ID<Area>>& area) {
        std::vector<ProjectGroup> groups;
        for (const size_t slot : rankedProjects) {
            if (projects[slot]->areaId == area) {
                groups.push_back(ProjectGroup{*projects[slot], TaskRows(std::move(byProject[slot]))});
            }
        }
        return groups;
    };
    // An empty optional equals only another empty one, so this picks the projects that have no
    // area.
    result.looseProjects = projectGroups(std::nullopt);
    std::vector<size_t> rankedAreas;
    for (size_t slot = 0; slot < areas.size(); ++slot) {
        if (areas[slot]) {
            rankedAreas.push_back(slot);
        }
    }
    std::stable_sort(rankedAreas.begin(), rankedAreas.end(),
                     [&](size_t a, size_t b) { return rankPrecedes(areas[a], areas[b]); });
    for (const size_t slot : rankedAreas) {
        AreaGroup group{*areas[slot], TaskRows(std::move(byArea[slot])), projectGroups(areas[slot]->id)};
        // Checked on the built group, because an area without tasks of its own must still appear
        // when one of its projects has some.
        if (!group.tasks.empty() || !group.projects.empty()) {
            result.areas.push_back(std::move(group));
        }
    }
    return result;
}

} // namespace vorlenk
