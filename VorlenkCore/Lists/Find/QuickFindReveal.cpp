/*
 * Chooses the page on which to reveal a found task. `destination` picks logbook, project, area or
 * list from the task's own fields, using `gtdList` for the last case, while `shownList` checks
 * that list against actual membership.
 */
#include "VorlenkCore/Lists/Find/QuickFindReveal.h"

#include "VorlenkCore/Gtd/ListMembership.h"

#include <algorithm>

namespace vorlenk::QuickFindReveal {

RevealDestination destination(const TaskItem& task, const std::vector<Project>& projects) {
    using D = RevealDestination;
    // Tested first, so a logged task goes to the logbook even when it still names a project.
    if (task.isLogged)
        return {D::Logbook{}};
    if (task.projectId) {
        const auto project = std::find_if(projects.begin(), projects.end(),
                                          [&task](const Project& p) { return p.id == *task.projectId; });
        if (project != projects.end() && project->areaId)
            return {D::InProject{*task.projectId, project->areaId}};
        // Reached when the project is not in `projects` or has no area; the project id is kept
        // either way.
        return {D::InProject{*task.projectId, task.areaId}};
    }
    if (task.areaId)
        return {D::InArea{*task.areaId}};
    return {D::InList{gtdList(task)}};
}

GtdList gtdList(const TaskItem& task) {
    // The order decides when several flags are set: today and waiting together give today.
    if (task.isInToday)
        return GtdList::today;
    if (task.isWaitingFor)
        return GtdList::waitingFor;
    if (task.isDelegated)
        return GtdList::delegated;
    if (task.isInSomedayMaybe)
        return GtdList::someday;
    if (task.isAnytime)
        return task.startDate || task.dueDate ? GtdList::upcoming : GtdList::anytime;
    return GtdList::inbox;
}

GtdList shownList(const TaskItem& task, const TaskItem* parent, const DayDate& today, qint64 dueSoonDays) {
    const GtdList preferred = gtdList(task);
    if (ListMembership::contains(task, preferred, parent, today, dueSoonDays))
        return preferred;
    for (const GtdList list : {GtdList::anytime, GtdList::today, GtdList::waitingFor, GtdList::delegated,
                               GtdList::someday, GtdList::upcoming, GtdList::inbox})
        if (ListMembership::contains(task, list, parent, today, dueSoonDays))
            return list;
    return preferred;
}

} // namespace vorlenk::QuickFindReveal
