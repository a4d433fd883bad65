#include "VorlenkCore/Mutations/Writers/Containers/PlanWriter.h"

#include "VorlenkCore/Database/Queries/PlanQueries.h"
#include "VorlenkCore/Mutations/Writers/RowModification.h"
#include "VorlenkCore/Mutations/Writers/SyncedRows.h"

#include <QSet>

namespace vorlenk::MutationWriter {

namespace {

ChangeSet setPlansActive(const std::vector<ID<Plan>>& ids, bool active, const WriteContext& context) {
    return modifyPlans(ids, context, [active](Plan& plan) { plan.isActive = active; });
}

template <class Entity>
std::vector<ID<Entity>> newEntries(const std::vector<ID<Entity>>& given,
                                   const std::vector<ID<Entity>>& listed) {
    QSet<ID<Entity>> seen(listed.begin(), listed.end());
    std::vector<ID<Entity>> result;
    for (const ID<Entity>& id : given) {
        if (!seen.contains(id)) {
            seen.insert(id);
            result.push_back(id);
        }
    }
    return result;
}

} // namespace

void applyPlanPatch(const PlanPatch& patch, Plan& plan) {
    if (patch.name) {
        const QString name = patch.name->trimmed();
        if (!name.isEmpty())
            plan.name = name;
    }
    patch.glyph.apply(plan.glyph);
    if (patch.options)
        plan.setOptions(*patch.options);
}

ChangeSet deactivatePlans(const std::optional<ID<Plan>>& except, const WriteContext& context) {
    std::vector<ID<Plan>> active;
    for (const auto& row : PlanQueries::visibleRequest().fetchAll(context.db)) {
        if (row.model.isActive && row.model.id != except)
            active.push_back(row.model.id);
    }
    if (active.empty())
        return ChangeSet::empty();
    return setPlansActive(active, false, context);
}

ChangeSet write(const Mutation::CreatePlan& mutation, const WriteContext& context) {
    refuseExistingRow(context.db, mutation.plan.id);
    Plan created = mutation.plan;
    created.sortOrder = qint64(PlanQueries::fetchVisible(context.db).size());
    created.createdAt = context.now;
    created.updatedAt = context.now;
    const Synced<Plan> row{created, SyncMeta::fresh(context.now)};
    SyncedRows::save(context.db, row);
    ChangeSet result = ChangeSet::plans({{created.id, std::nullopt}}, {{created.id, row}});
    if (created.isActive)
        result += deactivatePlans(created.id, context);
    return result;
}

ChangeSet write(const Mutation::UpdatePlan& mutation, const WriteContext& context) {
    const Synced<Plan> stored = requireLive(context.db, mutation.id);
    Plan patched = stored.model;
    applyPlanPatch(mutation.patch, patched);
    if (patched == stored.model)
        return ChangeSet::empty();
    return modifyPlans({mutation.id}, context, [&](Plan& plan) { applyPlanPatch(mutation.patch, plan); });
}

ChangeSet write(const Mutation::DeletePlan& mutation, const WriteContext& context) {
    const auto stored = PlanQueries::fetchSynced(context.db, mutation.id);
    if (!stored || !stored->sync.isVisible())
        return ChangeSet::empty();
    return ChangeSet::plans({{mutation.id, stored}},
                            {SyncedTable::deleteRow(context.db, mutation.id, context.now)});
}

ChangeSet write(const Mutation::SetActivePlan& mutation, const WriteContext& context) {
    if (!mutation.id)
        return deactivatePlans(std::nullopt, context);
    const Synced<Plan> stored = requireLive(context.db, *mutation.id);
    ChangeSet result;
    if (!stored.model.isActive)
        result = setPlansActive({*mutation.id}, true, context);
    return result + deactivatePlans(*mutation.id, context);
}

ChangeSet write(const Mutation::AddToPlan& mutation, const WriteContext& context) {
    const Synced<Plan> stored = requireLive(context.db, mutation.id);
    const auto tasks = newEntries(mutation.tasks, stored.model.taskIds);
    const auto projects = newEntries(mutation.projects, stored.model.projectIds);
    if (tasks.empty() && projects.empty())
        return ChangeSet::empty();
    return modifyPlans({mutation.id}, context, [&](Plan& plan) {
        plan.taskIds.insert(plan.taskIds.end(), tasks.begin(), tasks.end());
        plan.projectIds.insert(plan.projectIds.end(), projects.begin(), projects.end());
    });
}

ChangeSet write(const Mutation::RemoveFromPlan& mutation, const WriteContext& context) {
    const Synced<Plan> stored = requireLive(context.db, mutation.id);
    const QSet<ID<TaskItem>> tasks(mutation.tasks.begin(), mutation.tasks.end());
    const QSet<ID<Project>> projects(mutation.projects.begin(), mutation.projects.end());
    const bool listsOne =
        std::ranges::any_of(stored.model.taskIds, [&](const auto& id) { return tasks.contains(id); }) ||
        std::ranges::any_of(stored.model.projectIds, [&](const auto& id) { return projects.contains(id); });
    if (!listsOne)
        return ChangeSet::empty();
    return modifyPlans({mutation.id}, context, [&](Plan& plan) {
        std::erase_if(plan.taskIds, [&](const auto& id) { return tasks.contains(id); });
        std::erase_if(plan.projectIds, [&](const auto& id) { return projects.contains(id); });
    });
}

ChangeSet write(const Mutation::ClearPlan& mutation, const WriteContext& context) {
    const Synced<Plan> stored = requireLive(context.db, mutation.id);
    if (stored.model.taskIds.empty() && stored.model.projectIds.empty())
        return ChangeSet::empty();
    return modifyPlans({mutation.id}, context, [](Plan& plan) {
        plan.taskIds.clear();
        plan.projectIds.clear();
    });
}

} // namespace vorlenk::MutationWriter
