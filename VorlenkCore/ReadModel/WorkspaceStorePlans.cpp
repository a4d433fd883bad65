// Plan, review and quick-find queries of the workspace store.
#include "VorlenkCore/Gtd/ListMembership.h"
#include "VorlenkCore/Lists/Plans/PlanLayout.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"

namespace vorlenk {

std::optional<Plan> WorkspaceStore::plan(const ID<Plan>& id) const {
    // The hash yields a null pointer for an unknown id, which becomes an empty result.
    const Plan* found = indexes_->plansById.value(id);
    return found ? std::optional(*found) : std::nullopt;
}

// If more than one plan is marked active, the first in snapshot order is returned.
std::optional<Plan> WorkspaceStore::activePlan() const {
    for (const Plan& plan : snapshot_->plans) {
        if (plan.isActive)
            return plan;
    }
    return std::nullopt;
}

// Lays out the page in one of two ways: from all live tasks when the plan includes due ones,
// otherwise from a smaller set of candidates gathered through the indexes. Both end in
// PlanLayout::groups with the same area order and window. An unknown plan gives no groups.
std::vector<PlanLayout::Group> WorkspaceStore::groupsInPlan(const ID<Plan>& planId) const {
    const Plan* plan = indexes_->plansById.value(planId);
    if (!plan)
        return {};
    std::vector<ID<Area>> areaOrder;
    for (const Area& area : areas())
        areaOrder.push_back(area.id);
    // Plans keep the standard due-soon window; the store's own window serves Today only.
    if (plan->options().includeDue)
        return PlanLayout::groups(*plan, snapshot_->tasks, indexes_->projectsById, areaOrder, today_,
                                  ListMembership::defaultDueSoonDays);
    // Without due tasks only the plan's own tasks and the top-level tasks of its projects can be on the
    // page: those are laid out, in snapshot order, rather than every task.
    std::vector<const TaskItem*> members;
    QSet<const TaskItem*> taken;
    for (const ID<TaskItem>& id : plan->taskIds) {
        const TaskItem* task = indexes_->task(id);
        // Ids that no longer resolve to a task are skipped, and a repeated id counts once: the ids
        // A, B, A give the members A and B.
        if (task && !taken.contains(task)) {
            taken.insert(task);
            members.push_back(task);
        }
    }
    // Puts the plan's own tasks into rank order instead of the order they have in the plan. Tasks
    // of equal rank keep their plan order because the sort is stable.
    std::stable_sort(members.begin(), members.end(), [](const TaskItem* a, const TaskItem* b) {
        return WorkspaceSnapshot::rankPrecedes(*a, *b);
    });
    // The list holds a pointer to members, so members must stay alive and unchanged until the
    // merge below is done.
    std::vector<const std::vector<const TaskItem*>*> groups{&members};
    for (const ID<Project>& projectId : plan->projectIds)
        groups.push_back(indexes_->topLevelTasksByProject.find(projectId));
    const TaskRows candidates = SnapshotTasks(liveSource(), WorkspaceIndexes::merged(groups)).toRows();
    return PlanLayout::groups(*plan, candidates, indexes_->projectsById, areaOrder, today_,
                              ListMembership::defaultDueSoonDays);
}

// Flattens the groups into one list in page order, so it follows the same rules as the layout. Ids
// the index cannot resolve are left out.
std::vector<TaskItem> WorkspaceStore::tasksInPlan(const ID<Plan>& planId) const {
    std::vector<TaskItem> result;
    for (const PlanLayout::Group& group : groupsInPlan(planId)) {
        for (const ID<TaskItem>& id : group.taskIds) {
            if (const TaskItem* task = indexes_->task(id))
                result.push_back(*task);
        }
    }
    return result;
}

// Here an empty area means no area filter, unlike in projects(), where it selects projects without
// an area. Inactive projects are passed on too; choosing which of them are due is left to
// ReviewQueue::build.
std::vector<ReviewSection> WorkspaceStore::reviewQueue(bool includeUpcoming,
                                                       const std::optional<ID<Area>>& area) const {
    std::vector<Project> candidates;
    for (const Project& project : snapshot_->projects) {
        if (!area || project.areaId == area)
            candidates.push_back(project);
    }
    return ReviewQueue::build(candidates, clock_->now(), calendar_, includeUpcoming);
}

// Measured from the clock at the time of the call, not from today_, so the answer can change
// without a new snapshot.
ReviewRelativeDate WorkspaceStore::reviewRelativeDate(const Project& project) const {
    return ReviewSchedule::relativeDate(project, clock_->now(), calendar_);
}

std::optional<qint64> WorkspaceStore::daysSinceReview(const Project& project) const {
    return ReviewSchedule::daysSinceReview(project, clock_->now(), calendar_);
}

QuickFindCatalogue WorkspaceStore::quickFindCatalogue(std::vector<QuickFindEntry> views,
                                                      std::vector<QuickFindListEntry> lists) const {
    using C = QuickFindCatalogue;
    // The values are matched by position, so their order must follow the catalogue's. Lists that
    // live in the snapshot are shared with it, while the two trash lists are filtered afresh here
    // and have no other holder, so the catalogue owns them.
    return {std::move(views),
            std::move(lists),
            snapshot_->tasks.rows(),
            snapshot_->loggedTasks.rows(),
            C::sharing(snapshot_, snapshot_->projects),
            C::sharing(snapshot_, snapshot_->areas),
            C::sharing(snapshot_, snapshot_->tags),
            C::sharing(snapshot_, snapshot_->collections),
            C::owning(visibleTrashedTasks()),
            C::owning(visibleTrashedProjects())};
}

} // namespace vorlenk
