/*
 * Lowers the counts of lists by the open tasks that their pages leave out. Projects that cause
 * this are gathered into two sets, each paired with a bit mask of the lists concerned, and every
 * open task of such a project is then taken off the lists that both hold it and leave it out. The
 * counts must have been made with the same day, due-soon days and area, or the amounts will not
 * match.
 */
#include "VorlenkCore/ReadModel/UnlistedTasks.h"

#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/Filters/ListFilters.h"
#include "VorlenkCore/Lists/Grouping/GroupingRule.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/Lists/SidebarCounts.h"
#include "VorlenkCore/ReadModel/WorkspaceIndexes.h"
#include "VorlenkCore/ReadModel/WorkspaceSnapshot.h"

#include <QSet>

namespace vorlenk::UnlistedTasks {

void takeBack(std::map<GtdList, OutstandingCount>& counts, const WorkspaceSnapshot& snapshot,
              const WorkspaceIndexes& indexes, const DayDate& today, qint64 dueSoonDays,
              const std::optional<ID<Area>>& area) {
    QSet<ID<Area>> shownAreas;
    for (const Area& each : snapshot.areas) {
        if (each.areaType == AreaType::normal)
            shownAreas.insert(each.id);
    }
    QSet<ID<Project>> someday;
    QSet<ID<Project>> unshown;
    for (const Project& project : snapshot.projects) {
        if (project.isSomedayMaybe)
            someday.insert(project.id);
        if (project.isActive() && project.areaId && !shownAreas.contains(*project.areaId))
            unshown.insert(project.id);
    }
    // Without such a project nothing is left out, and the walk over all tasks is spared.
    if (someday.isEmpty() && unshown.isEmpty())
        return;
    const quint32 somedayLeavesOut =
        ListMembership::bit(GtdList::anytime) | ListMembership::bit(GtdList::upcoming);
    quint32 unshownLeavesOut = 0;
    for (const GtdList list : allGtdLists) {
        if (GroupingRule::shouldGroup(list))
            unshownLeavesOut |= ListMembership::bit(list);
    }
    ListFilters filter;
    filter.areaId = area;
    const ProjectAreas projectAreas(snapshot.projects);
    for (const TaskItem& task : snapshot.tasks) {
        if (task.isCompleted || !task.projectId)
            continue;
        // A project can be in both sets, and its tasks are then left out of the lists of both
        // masks.
        const quint32 leftOut = (someday.contains(*task.projectId) ? somedayLeavesOut : 0) |
                                (unshown.contains(*task.projectId) ? unshownLeavesOut : 0);
        if (leftOut == 0 || (area && !filter.matches(task, today, projectAreas)))
            continue;
        const quint32 bits =
            ListMembership::listBits(task, indexes.parent(task), today, dueSoonDays) & leftOut;
        const qint64 overdue = SidebarCounts::isOverdue(task, today) ? 1 : 0;
        for (const GtdList list : allGtdLists) {
            if (!(bits & ListMembership::bit(list)))
                continue;
            const auto found = counts.find(list);
            // Indexing the map instead would create an entry and take it below zero.
            if (found == counts.end())
                continue;
            found->second.total -= 1;
            found->second.overdue -= overdue;
            // A count of 1 drops to 0 and its entry goes. The loop runs over allGtdLists, not the
            // map, so erasing does not disturb it.
            if (found->second.total <= 0)
                counts.erase(found);
        }
    }
}

} // namespace vorlenk::UnlistedTasks
