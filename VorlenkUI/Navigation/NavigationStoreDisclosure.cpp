/*
 * Keeps the sets of folded and unfolded tasks, projects, areas and tags, and changes them singly
 * or in bulk. A change follows one path: edit the set, emit the matching signal on foldChanges_,
 * then call schedulePersist() so that the new state is written later. Single task and area toggles
 * also tell motion_ which way the row went. The collapsed sets hold what is closed, while the
 * details and tag sets hold what is open, so an id missing from a set means opposite things in the
 * two groups.
 */
#include "VorlenkUI/Navigation/NavigationStore.h"

#include <algorithm>

namespace vorlenk {
namespace {

// Removes the id when the set holds it, else inserts it; true when it is now in the set.
template <class T> bool flip(QSet<T>& set, const T& id) {
    if (set.remove(id))
        return false;
    set.insert(id);
    return true;
}

} // namespace

void NavigationStore::toggleTaskCollapsed(const ID<TaskItem>& id) {
    const bool collapsed = flip(collapsedTaskIds_, id);
    // The fold starts before the change is told, so the lists keep the folding rows for its motion.
    motion_->foldTask(id, collapsed);
    emit foldChanges_.collapsedTaskIdsChanged();
    schedulePersist();
}

// While a task is still folding, its id is left out of the result although collapsedTaskIds_
// already holds it, so its child rows stay listed. With {A, B} stored and B folding, this gives
// {A}; once the phase moves on, it gives {A, B}.
QSet<ID<TaskItem>> NavigationStore::shownCollapsedTaskIds() const {
    const std::optional<RowMotionStore::TaskFold>& fold = motion_->taskFold();
    if (!fold || fold->phase != RowMotionStore::TaskFold::Phase::folding)
        return collapsedTaskIds_;
    QSet<ID<TaskItem>> shown = collapsedTaskIds_;
    shown.remove(fold->subject);
    return shown;
}

// Duplicates in the list merge in the set. The signal and the scheduled write follow even when no
// id changed state.
void NavigationStore::setTasksCollapsed(const std::vector<ID<TaskItem>>& list, bool collapsed) {
    const QSet<ID<TaskItem>> ids(list.cbegin(), list.cend());
    if (collapsed)
        collapsedTaskIds_.unite(ids);
    else
        collapsedTaskIds_.subtract(ids);
    emit foldChanges_.collapsedTaskIdsChanged();
    schedulePersist();
}

void NavigationStore::toggleProjectCollapsed(const ID<Project>& id) {
    flip(collapsedProjects_, id);
    emit foldChanges_.collapsedProjectsChanged();
    schedulePersist();
}

void NavigationStore::setProjectsCollapsed(const std::vector<ID<Project>>& list, bool collapsed) {
    const QSet<ID<Project>> ids(list.cbegin(), list.cend());
    if (collapsed)
        collapsedProjects_.unite(ids);
    else
        collapsedProjects_.subtract(ids);
    emit foldChanges_.collapsedProjectsChanged();
    schedulePersist();
}

void NavigationStore::toggleAreaCollapsed(const ID<Area>& id) {
    const bool collapsed = flip(collapsedAreas_, id);
    emit foldChanges_.collapsedAreasChanged();
    schedulePersist();
    motion_->foldArea(id, collapsed);
}

void NavigationStore::toggleAreas(const QList<ID<Area>>& ids) {
    // A mixed group collapses first: with A collapsed and B open, one call collapses both and the
    // next expands both. For an empty list all_of is true, and expandAreas() then returns without
    // a signal.
    const bool allCollapsed = std::all_of(
        ids.cbegin(), ids.cend(), [this](const ID<Area>& id) { return collapsedAreas_.contains(id); });
    if (allCollapsed)
        expandAreas(ids);
    else
        collapseAreas(ids);
}

void NavigationStore::collapseAreas(const QList<ID<Area>>& ids) {
    // Returning early when every id is already collapsed, or the list is empty, avoids a needless
    // signal and write.
    if (std::all_of(ids.cbegin(), ids.cend(),
                    [this](const ID<Area>& id) { return collapsedAreas_.contains(id); }))
        return;
    for (const ID<Area>& id : ids)
        collapsedAreas_.insert(id);
    emit foldChanges_.collapsedAreasChanged();
    schedulePersist();
}

void NavigationStore::expandAreas(const QList<ID<Area>>& ids) {
    if (std::none_of(ids.cbegin(), ids.cend(),
                     [this](const ID<Area>& id) { return collapsedAreas_.contains(id); }))
        return;
    for (const ID<Area>& id : ids)
        collapsedAreas_.remove(id);
    emit foldChanges_.collapsedAreasChanged();
    schedulePersist();
}

void NavigationStore::setAreasLike(const QList<ID<Area>>& ids, const ID<Area>& like) {
    // Read once before the loop, because ids may contain like itself. If like is collapsed and
    // comes first, removing it would make a later lookup say "collapse" for the remaining areas.
    const bool expanding = collapsedAreas_.contains(like);
    for (const ID<Area>& id : ids) {
        if (expanding)
            collapsedAreas_.remove(id);
        else
            collapsedAreas_.insert(id);
    }
    emit foldChanges_.collapsedAreasChanged();
    schedulePersist();
}

void NavigationStore::toggleProjectDetails(const ID<Project>& id) {
    flip(expandedProjectDetails_, id);
    emit foldChanges_.expandedProjectDetailsChanged();
    schedulePersist();
}

void NavigationStore::forgetAreaDetails(const ID<Area>& id) {
    // QSet::remove is false when the id was not held, so forgetting an area without open details
    // stays silent.
    if (!expandedAreaDetails_.remove(id))
        return;
    emit foldChanges_.expandedAreaDetailsChanged();
    schedulePersist();
}

void NavigationStore::toggleAreaDetails(const ID<Area>& id) {
    flip(expandedAreaDetails_, id);
    emit foldChanges_.expandedAreaDetailsChanged();
    schedulePersist();
}

void NavigationStore::expandTag(const ID<Tag>& id) {
    expandedTags_.insert(id);
    emit foldChanges_.expandedTagsChanged();
    schedulePersist();
}

void NavigationStore::toggleTagExpanded(const ID<Tag>& id) {
    flip(expandedTags_, id);
    emit foldChanges_.expandedTagsChanged();
    schedulePersist();
}

} // namespace vorlenk
