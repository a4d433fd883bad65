// Entity lookups and subtask queries of the workspace store.
#include "VorlenkCore/Gtd/SubtaskRules.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

namespace vorlenk {

// Leaves out areas of the trash type and keeps snapshot order, which groupsInPlan relies on for
// its area order.
std::vector<Area> WorkspaceStore::areas() const {
    std::vector<Area> result;
    for (const Area& area : snapshot_->areas) {
        if (area.areaType == AreaType::normal)
            result.push_back(area);
    }
    return result;
}

// An empty areaId asks for the projects that have no area, not for those of every area. Only
// active projects are returned.
std::vector<Project> WorkspaceStore::projects(const std::optional<ID<Area>>& areaId) const {
    std::vector<Project> result;
    // The indexes may belong to another snapshot than the current one. The current projects are
    // then scanned directly; comparing the optionals makes an empty areaId match an empty project
    // area, as the indexed path does.
    if (indexes_->snapshot != snapshot_) {
        for (const Project& project : snapshot_->projects) {
            if (project.areaId == areaId && project.isActive())
                result.push_back(project);
        }
        return result;
    }
    const std::vector<const Project*>* group = &indexes_->projectsWithoutArea;
    if (areaId) {
        const auto found = indexes_->projectsByArea.constFind(*areaId);
        // An area with no entry in the index gives an empty list rather than an error.
        if (found == indexes_->projectsByArea.constEnd())
            return result;
        group = &*found;
    }
    for (const Project* project : *group) {
        // The index groups by area alone, so the active test is repeated here to match the scan
        // above.
        if (project->isActive())
            result.push_back(*project);
    }
    return result;
}

std::optional<Project> WorkspaceStore::project(const ID<Project>& id) const {
    const Project* found = indexes_->project(id);
    return found ? std::optional(*found) : std::nullopt;
}

std::optional<Area> WorkspaceStore::area(const ID<Area>& id) const {
    const Area* found = indexes_->area(id);
    return found ? std::optional(*found) : std::nullopt;
}

std::optional<QString> WorkspaceStore::areaCue(const AreaCue::Target& target) const {
    // The colour rule gets its projects and areas through these two callbacks, so it needs no
    // knowledge of the store.
    return AreaCue::color(
        target, [this](const ID<Project>& id) { return project(id); },
        [this](const ID<Area>& id) { return area(id); });
}

// Returns copies in index order, and an empty list for a task without children.
std::vector<TaskItem> WorkspaceStore::subtasks(const ID<TaskItem>& taskId) const {
    std::vector<TaskItem> result;
    const std::vector<const TaskItem*>* children = indexes_->childrenByParent.find(taskId);
    if (!children)
        return result;
    result.reserve(children->size());
    for (const TaskItem* child : *children)
        result.push_back(*child);
    return result;
}

TaskRows WorkspaceStore::subtaskRows(const ID<TaskItem>& taskId) const {
    const std::vector<const TaskItem*>* children = indexes_->childrenByParent.find(taskId);
    if (!children)
        return {};
    std::vector<TaskRows::Row> rows;
    rows.reserve(children->size());
    // Unlike subtasks, this copies no tasks: each row pairs indexes_ with a pointer to the child.
    for (const TaskItem* child : *children)
        rows.emplace_back(indexes_, child);
    return TaskRows(std::move(rows));
}

std::optional<std::pair<qsizetype, qsizetype>>
WorkspaceStore::subtaskProgress(const ID<TaskItem>& taskId) const {
    return SubtaskRules::progress(subtasks(taskId));
}

// The task counts with the values passed in, while its subtasks are looked up by id in the index.
double WorkspaceStore::ringCompletion(const TaskItem& task) const {
    return SubtaskRules::aggregateCompletion(task, subtasks(task.id));
}

// The ring depends on the subtasks as well as on the task, and also on today_ and dueSoonDays_, so
// it can change while the task stays the same.
RingAppearance WorkspaceStore::ringAppearance(const TaskItem& task) const {
    return RingAppearance::of(task, ringCompletion(task), today_, dueSoonDays_);
}

QSet<ID<Tag>> WorkspaceStore::tagAndDescendantIds(const ID<Tag>& tagId) const {
    return tagTree_->tagAndDescendantIds(tagId);
}

} // namespace vorlenk
