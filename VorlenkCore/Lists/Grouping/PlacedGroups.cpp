/*
 * Groups a list page from places worked out beforehand: a member's place names its slot by
 * position, so no project or area id is looked up per task. Slots line up with the given projects
 * and areas, rows are moved into them, and GroupBuckets makes the ordered groups.
 */
#include "VorlenkCore/Lists/Grouping/PlacedGroups.h"

#include "VorlenkCore/Lists/Grouping/GroupBuckets.h"
#include "VorlenkCore/Lists/Grouping/GroupingRule.h"

#include <QSet>

namespace vorlenk::PlacedGroups {

GroupedTasks list(GtdList gtdList, TaskRows members, const std::vector<TaskPlace>& places,
                  const std::vector<Project>& projects, const std::vector<Area>& areas) {
    if (!GroupingRule::shouldGroup(gtdList)) {
        return GroupedTasks{std::move(members), {}, {}};
    }
    std::vector<TaskRows::Row> rows = std::move(members).takeRows();
    if (rows.empty()) {
        return {};
    }
    // A slot for every position a place can name; a repeated area id keeps its first.
    GroupBuckets buckets(projects.size(), areas.size());
    for (size_t index = 0; index < projects.size(); ++index) {
        buckets.projects[index] = &projects[index];
    }
    QSet<ID<Area>> seenAreas;
    for (size_t index = 0; index < areas.size(); ++index) {
        // A skipped area leaves its slot null and so heads no group: normal areas with ids A, A, B
        // give the pointers A, null, B.
        if (areas[index].areaType == AreaType::normal && !seenAreas.contains(areas[index].id)) {
            seenAreas.insert(areas[index].id);
            buckets.areas[index] = &areas[index];
        }
    }
    const bool dropsSomeday = gtdList == GtdList::anytime;
    for (size_t at = 0; at < rows.size(); ++at) {
        // Places and members are matched by position alone, so there must be a place for every
        // row.
        const TaskPlace& place = places[at];
        // Tested before the project, since a task dropped here may well have a place that names
        // one.
        if (dropsSomeday && place.inSomedayProject) {
            continue;
        }
        // The project wins over the area: a task with both goes only into its project's slot, and
        // the project's own areaId decides which area it appears under.
        if (place.project != TaskPlace::none) {
            buckets.byProject[size_t(place.project)].push_back(std::move(rows[at]));
        } else if (place.area != TaskPlace::none) {
            buckets.byArea[size_t(place.area)].push_back(std::move(rows[at]));
        } else {
            buckets.loose.push_back(std::move(rows[at]));
        }
    }
    return std::move(buckets).groups();
}

} // namespace vorlenk::PlacedGroups
