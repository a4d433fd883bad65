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

} // namespace

std::optional<TaskCollection> WorkspaceStore::collection(const ID<TaskCollection>& id) const {
    const TaskCollection* found = indexes_->collectionsById.value(id);
    return found ? std::optional(*found) : std::nullopt;
}

std::vector<TaskItem> WorkspaceStore::tasksInCollection(const ID<TaskCollection>& id) const {
    const TaskCollection* found = indexes_->collectionsById.value(id);
    if (!found)
        return {};
    const FilterRuleSet read = ruleSet(*found);
    const std::vector<FilterRule>* rules = read.rules();
    if (!rules || rules->empty())
        return {};
    const QDateTime now = clock_->now();
    QSet<ID<TaskItem>> attached;
    for (auto it = indexes_->attachmentsByTask.cbegin(); it != indexes_->attachmentsByTask.cend(); ++it)
        attached.insert(it.key());
    std::vector<TaskItem> result;
    for (const TaskRows* candidates : {&snapshot_->tasks, &snapshot_->loggedTasks}) {
        for (const TaskItem& task : *candidates) {
            if (task.type != TaskType::header &&
                CollectionEvaluator::matches(task, *rules, found->matchLogic, now, calendar_, attached))
                result.push_back(task);
        }
    }
    return result;
}

namespace {

std::vector<TaskItem> filtered(std::vector<TaskItem> tasks, const ListFilters& filters, const DayDate& today,
                               const std::vector<Project>& projects) {
    if (!filters.isActive())
        return tasks;
    const ProjectAreas projectAreas(projects);
    std::erase_if(tasks, [&](const TaskItem& task) { return !filters.matches(task, today, projectAreas); });
    return tasks;
}

} // namespace

std::vector<GroupedDisplayRows> WorkspaceStore::groupedTasksInCollection(const ID<TaskCollection>& id,
                                                                         const ListFilters& filters) const {
    std::vector<TaskItem> members = filtered(tasksInCollection(id), filters, today_, snapshot_->projects);
    const GroupedTasks grouped =
        GroupedTasks::make(std::move(members), untrashed(snapshot_->projects), areas());
    return GroupedDisplayRows::sections(grouped, [this](const ID<TaskItem>& taskId) { return task(taskId); });
}

std::vector<WorkspaceStore::StatusGroupSections>
WorkspaceStore::statusGroupedTasksInCollection(const ID<TaskCollection>& id,
                                               const ListFilters& filters) const {
    const std::vector<TaskItem> members =
        filtered(tasksInCollection(id), filters, today_, snapshot_->projects);
    const auto parts = StatusGroups::partition(
        members, [this](const TaskItem& t) { return indexes_->parent(t); }, today_);
    const auto resolve = [this](const ID<TaskItem>& taskId) { return task(taskId); };
    const std::vector<Project> projects = untrashed(snapshot_->projects);
    const std::vector<Area> normalAreas = areas();
    std::vector<StatusGroupSections> result;
    for (const StatusGroupDescriptor& descriptor : StatusGroups::all()) {
        const auto part = parts.find(descriptor.id);
        if (part == parts.end() || part->second.empty())
            continue;
        if (descriptor.id == StatusGroupID::active) {
            result.push_back(
                {descriptor.id, GroupedDisplayRows::sections(
                                    GroupedTasks::make(part->second, projects, normalAreas), resolve)});
        } else {
            result.push_back({descriptor.id,
                              {GroupedDisplayRows{GroupedDisplayRows::Loose{},
                                                  ContextParents::displayRows(part->second, resolve)}}});
        }
    }
    return result;
}

} // namespace vorlenk
