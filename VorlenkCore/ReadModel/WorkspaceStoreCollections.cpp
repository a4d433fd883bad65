// Collection queries of the workspace store.
#include "VorlenkCore/Lists/Filters/CollectionEvaluator.h"
#include "VorlenkCore/Lists/Grouping/ContextParents.h"
#include "VorlenkCore/Lists/Grouping/StatusGroups.h"
#include "VorlenkCore/Lists/ProjectAreas.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

namespace vorlenk {

namespace {

std::vector<Project> untrashed(const std::vector<Project>& projects) {
    std::vector<Project> result;
    for (const Project& project : projects) {
        if (!project.isTrashed)
            result.push_back(project);
    }
    return result;
}

// The live and logged tasks the collection's rules pick, in snapshot order, as the snapshot's own rows: none
// for no collection or one without rules.
TaskRows collectionRows(const TaskCollection* collection, const WorkspaceSnapshot& snapshot,
                        const WorkspaceIndexes& indexes, const QDateTime& now, const Calendar& calendar) {
    if (!collection)
        return {};
    const FilterRuleSet read = ruleSet(*collection);
    const std::vector<FilterRule>* rules = read.rules();
    if (!rules || rules->empty())
        return {};
    QSet<ID<TaskItem>> attached;
    for (auto it = indexes.attachmentsByTask.cbegin(); it != indexes.attachmentsByTask.cend(); ++it)
        attached.insert(it.key());
    std::vector<TaskRows::Row> result;
    for (const TaskRows* candidates : {&snapshot.tasks, &snapshot.loggedTasks}) {
        for (const TaskRows::Row& task : candidates->rows()) {
            if (task->type != TaskType::header &&
                CollectionEvaluator::matches(*task, *rules, collection->matchLogic, now, calendar, attached))
                result.push_back(task);
        }
    }
    return TaskRows(std::move(result));
}

} // namespace

std::optional<TaskCollection> WorkspaceStore::collection(const ID<TaskCollection>& id) const {
    const TaskCollection* found = indexes_->collectionsById.value(id);
    return found ? std::optional(*found) : std::nullopt;
}

std::vector<TaskItem> WorkspaceStore::tasksInCollection(const ID<TaskCollection>& id) const {
    return collectionRows(indexes_->collectionsById.value(id), *snapshot_, *indexes_, clock_->now(),
                          calendar_)
        .toVector();
}

std::vector<GroupedDisplayRows> WorkspaceStore::groupedTasksInCollection(const ID<TaskCollection>& id,
                                                                         const ListFilters& filters) const {
    return GroupedDisplayRows::plain(groupedRowsInCollection(id, filters));
}

std::vector<WorkspaceStore::StatusGroupSections>
WorkspaceStore::statusGroupedTasksInCollection(const ID<TaskCollection>& id,
                                               const ListFilters& filters) const {
    std::vector<StatusGroupSections> result;
    for (const StatusGroupSharedSections& group : statusGroupedRowsInCollection(id, filters))
        result.push_back({group.group, GroupedDisplayRows::plain(group.sections)});
    return result;
}

std::vector<GroupedSharedRows> WorkspaceStore::groupedRowsInCollection(const ID<TaskCollection>& id,
                                                                       const ListFilters& filters) const {
    // The members stay the snapshot's rows, into the display rows too.
    const TaskRows picked =
        collectionRows(indexes_->collectionsById.value(id), *snapshot_, *indexes_, clock_->now(), calendar_);
    std::vector<TaskRows::Row> members;
    members.reserve(picked.size());
    const ProjectAreas projectAreas(snapshot_->projects);
    for (const TaskRows::Row& task : picked.rows())
        if (!filters.isActive() || filters.matches(*task, today_, projectAreas))
            members.push_back(task);
    const GroupedTasks grouped =
        GroupedTasks::make(TaskRows(std::move(members)), untrashed(snapshot_->projects), areas());
    return GroupedSharedRows::sections(grouped,
                                       [this](const ID<TaskItem>& taskId) { return taskRow(taskId); });
}

std::vector<WorkspaceStore::StatusGroupSharedSections>
WorkspaceStore::statusGroupedRowsInCollection(const ID<TaskCollection>& id,
                                              const ListFilters& filters) const {
    // Partitioned as the snapshot's rows, each task read once and never copied; headers take no part,
    // as in every status grouping.
    const TaskRows picked =
        collectionRows(indexes_->collectionsById.value(id), *snapshot_, *indexes_, clock_->now(), calendar_);
    const ProjectAreas projectAreas(snapshot_->projects);
    std::map<StatusGroupID, TaskRows> parts;
    for (const TaskRows::Row& task : picked.rows())
        if (task->type != TaskType::header &&
            (!filters.isActive() || filters.matches(*task, today_, projectAreas)))
            parts[StatusGroups::classify(*task, indexes_->parent(*task), today_)].push_back(task);
    const auto resolve = [this](const ID<TaskItem>& taskId) { return taskRow(taskId); };
    std::vector<StatusGroupSharedSections> result;
    for (const StatusGroupDescriptor& descriptor : StatusGroups::all()) {
        const auto part = parts.find(descriptor.id);
        if (part == parts.end() || part->second.empty())
            continue;
        if (descriptor.id == StatusGroupID::active) {
            result.push_back(
                {descriptor.id,
                 GroupedSharedRows::sections(
                     GroupedTasks::make(part->second, untrashed(snapshot_->projects), areas()), resolve)});
        } else {
            result.push_back({descriptor.id,
                              {GroupedSharedRows{GroupedSharedRows::Loose{},
                                                 ContextParents::sharedRows(part->second, resolve)}}});
        }
    }
    return result;
}

} // namespace vorlenk
