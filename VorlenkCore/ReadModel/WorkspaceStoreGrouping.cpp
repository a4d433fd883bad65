// Grouped list pages, project figures and the forecast figures of the workspace store.
#include "VorlenkCore/Lists/ForecastModel.h"
#include "VorlenkCore/Lists/GroupedTasks.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

namespace vorlenk {

GroupedTasks WorkspaceStore::groupedTasksIn(GtdList list) const {
    return GroupedTasks::list(list, tasksIn(list).toVector(), snapshot_->projects, areas());
}

std::vector<TaskItem> WorkspaceStore::areaMembers(const ID<Area>& areaId) const {
    return GroupedTasks::areaMembers(areaId, snapshot_->tasks, snapshot_->projects);
}

GroupedTasks WorkspaceStore::groupedTasksInArea(const ID<Area>& areaId) const {
    return groupedTasksInArea(areaId, areaMembers(areaId));
}

GroupedTasks WorkspaceStore::groupedTasksInArea(const ID<Area>& areaId,
                                                const std::vector<TaskItem>& rows) const {
    return GroupedTasks::area(areaId, rows, snapshot_->projects, areas());
}

qint64 WorkspaceStore::openTaskCountInProject(const ID<Project>& projectId) const {
    qint64 count = 0;
    const auto it = indexes_->topLevelTasksByProject.constFind(projectId);
    if (it == indexes_->topLevelTasksByProject.cend())
        return 0;
    for (const TaskItem* task : *it) {
        if (!task->isCompleted && task->type != TaskType::header)
            ++count;
    }
    return count;
}

double WorkspaceStore::projectCompletion(const ID<Project>& projectId) const {
    return projectTally(projectId).completion();
}

QHash<DayDate, qint64> WorkspaceStore::forecastOccupancy(ForecastPlacement placement,
                                                         const ListFilters& filters,
                                                         const DayRange& range) const {
    return ForecastModel::occupancy(forecastInput(placement, filters), range);
}

qint64 WorkspaceStore::forecastPastCount(ForecastPlacement placement, const ListFilters& filters) const {
    return ForecastModel::pastCount(forecastInput(placement, filters));
}

qint64 WorkspaceStore::forecastFutureCount(ForecastPlacement placement, const ListFilters& filters) const {
    return ForecastModel::futureCount(forecastInput(placement, filters));
}

} // namespace vorlenk
