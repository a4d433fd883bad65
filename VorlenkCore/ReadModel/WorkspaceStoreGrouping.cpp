// Grouped list pages, project figures and the forecast figures of the workspace store.
#include "VorlenkCore/Lists/Forecast/DateGrouping.h"
#include "VorlenkCore/Lists/Forecast/ForecastModel.h"
#include "VorlenkCore/Lists/Grouping/ContextParents.h"
#include "VorlenkCore/Lists/Grouping/GroupedTasks.h"
#include "VorlenkCore/Lists/Grouping/PlacedGroups.h"
#include "VorlenkCore/Lists/Grouping/StatusGroups.h"
#include "VorlenkCore/ReadModel/ListMembers.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

#include <QLocale>

namespace vorlenk {

GroupedTasks WorkspaceStore::groupedTasksIn(GtdList list) const {
    // The members come with their places among the projects and areas of the indexes' snapshot.
    if (indexes_->snapshot == snapshot_) {
        // The places are positions in the project and area vectors of the indexes' snapshot. They
        // are used only when that is the very snapshot the store now holds, because in another one
        // the same position could be a different project.
        const std::shared_ptr<const ListMembers> members = listMembers();
        return PlacedGroups::list(list, SnapshotTasks(liveSource(), members->of(list)).toRows(),
                                  members->placesOf(list), snapshot_->projects, snapshot_->areas);
    }
    // The indexes belong to another snapshot here, so the stored places are left aside and the
    // groups are worked out from the rows with the current projects and areas.
    return GroupedTasks::list(list, tasksIn(list).toRows(), snapshot_->projects, areas());
}

// Gives the rows that the one-argument groupedTasksInArea groups; a caller can also take them,
// narrow them and hand them to the overload with rows.
TaskRows WorkspaceStore::areaMembers(const ID<Area>& areaId) const {
    // The area's own top-level tasks and those of its open projects, read from their groups rather than
    // found among every task; merged, they keep snapshot order.
    std::vector<const std::vector<const TaskItem*>*> groups{indexes_->looseTasksByArea.find(areaId)};
    // Holds the project ids already taken, so an id that occurs twice in the snapshot adds its
    // group of tasks only once.
    QSet<ID<Project>> open;
    for (const Project& project : snapshot_->projects) {
        if (project.areaId == areaId && project.isActive() && !open.contains(project.id)) {
            open.insert(project.id);
            // A project without top-level tasks can give a null pointer here, and it is passed on
            // to the merge as it is.
            groups.push_back(indexes_->topLevelTasksByProject.find(project.id));
        }
    }
    return SnapshotTasks(liveSource(), WorkspaceIndexes::merged(groups)).toRows();
}

GroupedTasks WorkspaceStore::groupedTasksInArea(const ID<Area>& areaId) const {
    return GroupedTasks::area(areaId, areaMembers(areaId), snapshot_->projects, areas());
}

// Takes rows that the caller has already picked, and moves them into the grouping. Nothing here
// checks that they belong to the area.
GroupedTasks WorkspaceStore::groupedTasksInArea(const ID<Area>& areaId, TaskRows rows) const {
    return GroupedTasks::area(areaId, std::move(rows), snapshot_->projects, areas());
}

std::vector<TaskItem> WorkspaceStore::taggedTasks(const ID<Tag>& tagId, const ListFilters& filters) const {
    // The set covers the tag itself and the tags below it, so a task filed only under a child tag
    // appears on the parent's page too.
    const QSet<ID<Tag>> tagIds = tagAndDescendantIds(tagId);
    // The page's own tag replaces any tag choice of the filters.
    ListFilters pageFilters = filters;
    pageFilters.tagIds.clear();
    // Asked after the tags are cleared, so filters that held nothing but a tag count as inactive
    // and the per-task match is skipped. Filters with a tag and an area still narrow by the area.
    const bool narrows = pageFilters.isActive();
    const ProjectAreas projectAreas(snapshot_->projects);
    // Only the tasks filed under the tags are looked at; merged, they keep snapshot order.
    std::vector<const std::vector<const TaskItem*>*> groups;
    for (const ID<Tag>& id : tagIds)
        groups.push_back(indexes_->tasksByTag.find(id));
    std::vector<TaskItem> result;
    for (const TaskItem* task : WorkspaceIndexes::merged(groups)) {
        if (GroupedDisplayRows::isTagMatch(*task, tagIds) &&
            (!narrows || pageFilters.matches(*task, today_, projectAreas)))
            result.push_back(*task);
    }
    return result;
}

std::vector<GroupedDisplayRows> WorkspaceStore::groupedTasksTaggedWith(const ID<Tag>& tagId,
                                                                       const ListFilters& filters) const {
    // Only open projects are offered to the grouping, while taggedTasks itself does not look at
    // the state of a task's project.
    const GroupedTasks grouped = GroupedTasks::make(taggedTasks(tagId, filters), openProjects(), areas());
    return GroupedDisplayRows::sections(grouped, [this](const ID<TaskItem>& id) { return task(id); });
}

std::vector<WorkspaceStore::StatusGroupRows>
WorkspaceStore::statusGroupedTasksTaggedWith(const ID<Tag>& tagId, const ListFilters& filters) const {
    // The parent comes from the indexes and not from the tagged tasks, so a subtask is classified
    // with its parent in view even when the parent lacks the tag.
    const auto parts = StatusGroups::partition(
        taggedTasks(tagId, filters), [this](const TaskItem& t) { return indexes_->parent(t); }, today_);
    std::vector<StatusGroupRows> result;
    // The order of the sections is that of StatusGroups::all(), not that of the partition, and
    // groups without tasks are left out.
    for (const StatusGroupDescriptor& descriptor : StatusGroups::all()) {
        const auto part = parts.find(descriptor.id);
        if (part == parts.end() || part->second.empty())
            continue;
        result.push_back(
            {descriptor.id,
             ContextParents::displayRows(part->second, [this](const ID<TaskItem>& id) { return task(id); })});
    }
    return result;
}

std::vector<DateGroup> WorkspaceStore::upcomingGroups() const {
    // Gathered once up front, so each row below needs one hash lookup instead of a search through
    // the projects.
    QSet<ID<Project>> somedayProjects;
    for (const Project& project : snapshot_->projects) {
        if (project.isSomedayMaybe)
            somedayProjects.insert(project.id);
    }
    const TaskRows upcoming = tasksIn(GtdList::upcoming).toRows();
    TaskRows tasks;
    for (const TaskRows::Row& row : upcoming.rows()) {
        // A task without a project is kept whatever its dates; only tasks whose project is marked
        // someday are dropped. The kept rows stay in the order of tasksIn, by start day and then
        // manual order.
        if (!row->projectId || !somedayProjects.contains(*row->projectId))
            tasks.push_back(row);
    }
    return DateGrouping::groups(tasks, openProjects(), today_, calendar_, ForecastPlacement::startOrDue);
}

QString WorkspaceStore::upcomingLabel(const DateBucket& bucket) const {
    // Section titles are fixed English, whatever the user's language.
    static const QLocale english(QStringLiteral("en_GB"));
    return DateGrouping::label(bucket, today_, calendar_, english);
}

std::vector<ForecastSection> WorkspaceStore::forecastSections(ForecastMode mode, const ForecastWindow& window,
                                                              ForecastPlacement placement,
                                                              const ListFilters& filters) const {
    // The sections, the occupancy and the past and future counts all start from forecastInput, so
    // the same placement and filters must be given to each for the figures to agree with the page.
    return ForecastModel::sections(forecastInput(placement, filters), mode, window);
}

qint64 WorkspaceStore::openTaskCountInProject(const ID<Project>& projectId) const {
    qint64 count = 0;
    const std::vector<const TaskItem*>* tasks = indexes_->topLevelTasksByProject.find(projectId);
    // No group is stored for a project without top-level tasks, which counts as zero.
    if (!tasks)
        return 0;
    for (const TaskItem* task : *tasks) {
        // Headers are titles rather than work, so they are not counted. Five entries with one
        // header and two completed tasks give 2. Subtasks are not in this group and do not add to
        // the count.
        if (!task->isCompleted && task->type != TaskType::header)
            ++count;
    }
    return count;
}

double WorkspaceStore::projectCompletion(const ID<Project>& projectId) const {
    // Read from the cached tallies, which also take in logged tasks, unlike the open count above.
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
