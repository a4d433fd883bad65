/*
 * Decides where a task sits from its own flags and start date alone. Flags are tried in a fixed
 * order, so a task with several gets one list, and the start date counts only when no flag is set.
 */
#include "VorlenkCore/Gtd/GtdPlacement.h"

#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Records/TaskItem.h"

namespace vorlenk::GtdPlacement {

bool hasOwnPlacement(const TaskItem& task) {
    return hasOwnStatus(task) || task.startDate.has_value();
}

bool hasOwnStatus(const TaskItem& task) {
    return task.statusFlags().hasAnyStatusFlag();
}

std::optional<GtdList> ownList(const TaskItem& task, const DayDate& today) {
    if (task.isInToday)
        return GtdList::today;
    if (task.isInSomedayMaybe)
        return GtdList::someday;
    if (task.isWaitingFor)
        return GtdList::waitingFor;
    if (task.isDelegated)
        return GtdList::delegated;
    if (task.isAnytime)
        return GtdList::anytime;
    if (task.isInInbox)
        return GtdList::inbox;
    if (!task.startDate)
        return std::nullopt;
    if (!task.isTemplate && *task.startDate > today)
        return GtdList::upcoming;
    if (*task.startDate == today)
        return GtdList::today;
    // No flag is set here, so the task needs a project or area, must not be completed and must
    // have started: a start date of yesterday without a container gives no list.
    if (ListMembership::isAnytime(task, today))
        return GtdList::anytime;
    return std::nullopt;
}

} // namespace vorlenk::GtdPlacement
