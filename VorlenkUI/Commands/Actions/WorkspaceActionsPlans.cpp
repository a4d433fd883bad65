/*
 * Creates, edits, fills and deletes plans, and switches which plan, if any, takes the Today slot.
 * The active plan lives in the store and changes through mutations, while navigation remembers the
 * last plan used there so that the slot can be toggled back. The plan editor and the delete
 * confirmation are opened by setting presentation state, and a separate call does the work later.
 * The selection moves only after the store has taken the change, so a failed save leaves the user
 * on the same page.
 */
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/Presentation/PlanHoldings.h"

#include <QUuid>

namespace vorlenk {

namespace {

QString slotName() {
    return uiText("plan.action.slot", "Change Today");
}

} // namespace

// Gives the sidebar item that stands for Today at the moment: the active plan if there is one,
// otherwise the Today list.
SidebarItem WorkspaceActions::todaySlotItem() const {
    if (const std::optional<Plan> plan = store().activePlan())
        return SidebarItem::plan(plan->id);
    return SidebarItem::list(GtdList::today);
}

// Passing nullopt empties the slot. The plan is remembered before the mutation because the active
// plan can no longer be read from the store once the slot is empty, and toggleTodaySlot needs it
// to bring the plan back.
void WorkspaceActions::setTodaySlot(const std::optional<ID<Plan>>& planId) {
    if (planId)
        navigation().setLastSlotPlanId(planId);
    else if (const std::optional<Plan> active = store().activePlan())
        navigation().setLastSlotPlanId(active->id);
    if (perform(Mutation::SetActivePlan{planId}, slotName()) == PerformOutcome::failed)
        return;
    navigation().select(planId ? SidebarItem::plan(*planId) : SidebarItem::list(GtdList::today));
}

// With plan A active, one call empties the slot and the next puts A back, provided A still exists.
void WorkspaceActions::toggleTodaySlot() {
    if (store().activePlan()) {
        setTodaySlot(std::nullopt);
        return;
    }
    const std::optional<ID<Plan>> remembered = navigation().lastSlotPlanId();
    if (!remembered)
        return;
    if (store().plan(*remembered)) {
        setTodaySlot(remembered);
        return;
    }
    // The remembered plan is gone from the store, so the memory of it is dropped and the slot
    // stays as it is.
    if (navigation().lastSlotPlanId() == remembered)
        navigation().setLastSlotPlanId(std::nullopt);
}

void WorkspaceActions::newPlan() {
    navigation().presentation().setPlanEditor(PlanEditorTarget::create());
}

void WorkspaceActions::editPlan(const ID<Plan>& id) {
    navigation().presentation().setPlanEditor(PlanEditorTarget::edit(id));
}

void WorkspaceActions::dismissPlanEditor() {
    navigation().presentation().setPlanEditor(std::nullopt);
}

// Returns true once the plan is saved, even if nothing that was held could be added to it.
bool WorkspaceActions::createPlan(const QString& name, const std::optional<QString>& glyph, bool includeDue) {
    // Copies: closing the editor lets the holdings go.
    const PlanHoldings& held = PlanHoldings::of(navigation().presentation());
    const std::vector<ID<TaskItem>> heldTasks = held.taskIds();
    const std::vector<ID<Project>> heldProjects = held.projectIds();
    Plan plan;
    // The id is made here because the mutations and the selection further down refer to the plan
    // by it.
    plan.id = ID<Plan>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    plan.name = name;
    plan.glyph = glyph;
    plan.optionsJSON = PlanOptions{includeDue}.mergedInto(PlanOptions::emptyJSON);
    plan.sortOrder = 0;
    // Asked for while adding to a plan, the plan is where the tasks go; the Today slot is the user's to
    // change, from its own menu.
    const bool takesSlot = heldTasks.empty() && heldProjects.empty();
    plan.isActive = takesSlot;
    plan.createdAt = plan.updatedAt = now();
    const QString actionName = uiText("plan.action.new", "New Plan");
    bool created = false;
    // Creating, activating and filling the plan share one undo group. The group sets created,
    // which decides afterwards whether the editor may close.
    inUndoGroup(actionName, [&] {
        created = perform(Mutation::CreatePlan{plan}, actionName) == PerformOutcome::applied;
        if (created && takesSlot)
            perform(Mutation::SetActivePlan{plan.id}, actionName);
        // What has gone since the menu was opened is left out without a word.
        std::vector<ID<TaskItem>> tasks;
        // Each held id is checked against the store again. Headers are left out, as they are in
        // addTasksToPlan.
        for (const ID<TaskItem>& id : heldTasks)
            if (const std::optional<TaskItem> task = store().task(id); task && task->type != TaskType::header)
                tasks.push_back(id);
        std::vector<ID<Project>> projects;
        for (const ID<Project>& id : heldProjects)
            if (store().project(id))
                projects.push_back(id);
        // If everything held has gone in the meantime, the plan is still created, just without
        // contents.
        if (created && (!tasks.empty() || !projects.empty()))
            perform(Mutation::AddToPlan{plan.id, tasks, projects}, actionName);
    });
    // A plan that was not saved keeps its editor open with what was typed, and is neither remembered
    // for the Today slot nor selected.
    if (!created)
        return false;
    dismissPlanEditor();
    // A plan made while adding tasks or projects leaves the current page and the remembered slot
    // plan untouched.
    if (!takesSlot)
        return true;
    navigation().setLastSlotPlanId(plan.id);
    navigation().select(SidebarItem::plan(plan.id));
    return true;
}

// On failure the editor stays open and false is returned, so what was typed is not lost.
bool WorkspaceActions::updatePlan(const ID<Plan>& id, const std::optional<QString>& name,
                                  const FieldChange<QString>& glyph, bool includeDue) {
    const PlanPatch patch{name, glyph, PlanOptions{includeDue}};
    if (perform(Mutation::UpdatePlan{id, patch}, uiText("plan.action.edit", "Edit Plan")) ==
        PerformOutcome::failed)
        return false;
    dismissPlanEditor();
    return true;
}

// Only marks the plan as waiting for confirmation. deletePlan clears the mark and does the
// deleting.
void WorkspaceActions::confirmDeletePlan(const ID<Plan>& id) {
    navigation().presentation().setPlanPendingDeletion(id);
}

void WorkspaceActions::deletePlan(const ID<Plan>& id) {
    navigation().presentation().setPlanPendingDeletion(std::nullopt);
    addWarningFeedback();
    // Noted before the delete, so the answer does not depend on what navigation makes of a plan
    // that no longer exists.
    const bool shown = navigation().currentItem() == SidebarItem::plan(id);
    if (perform(Mutation::DeletePlan{id}, uiText("plan.action.delete", "Delete Plan")) ==
        PerformOutcome::failed)
        return;
    // If the id stayed remembered, the next toggleTodaySlot would find no such plan and do nothing
    // but forget it.
    if (navigation().lastSlotPlanId() == id)
        navigation().setLastSlotPlanId(std::nullopt);
    if (shown)
        navigation().select(SidebarItem::list(GtdList::today));
}

void WorkspaceActions::clearPlan(const ID<Plan>& id) {
    perform(Mutation::ClearPlan{id}, uiText("plan.action.clear", "Clear Plan"));
}

// Three tasks and a plan called "Trip" give "Add 3 to Trip". The count is filled in before the
// name, so a "%d" inside a plan's name is left as it is. A plan the store does not know gives an
// empty name.
QString WorkspaceActions::addToPlanActionName(const ID<Plan>& planId, qint64 count) const {
    const std::optional<Plan> plan = store().plan(planId);
    const QString name = plan ? plan->name : QString();
    if (count == 1)
        return ActionName::named("plan.action.addOne", "Add to %@", name);
    return uiText("plan.action.addMany", "Add %d to %@")
        .replace(QStringLiteral("%d"), QString::number(count))
        .replace(QStringLiteral("%@"), name);
}

void WorkspaceActions::addTasksToPlan(const std::vector<TaskItem>& tasks, const ID<Plan>& planId) {
    // Headers are dropped before the count is taken, so two tasks and a header are announced as
    // two.
    std::vector<ID<TaskItem>> ids;
    for (const TaskItem& task : tasks)
        if (task.type != TaskType::header)
            ids.push_back(task.id);
    if (ids.empty())
        return;
    const QString name = addToPlanActionName(planId, qint64(ids.size()));
    perform(Mutation::AddToPlan{planId, ids, {}}, name);
}

void WorkspaceActions::addProjectToPlan(const ID<Project>& projectId, const ID<Plan>& planId) {
    perform(Mutation::AddToPlan{planId, {}, {projectId}}, addToPlanActionName(planId, 1));
}

void WorkspaceActions::removeTargetsFromPlan(const ID<Plan>& planId) {
    const std::optional<Plan> plan = store().plan(planId);
    if (!plan)
        return;
    // Targets that are not in the plan are skipped. If none are left, no mutation is performed.
    std::vector<ID<TaskItem>> ids;
    for (const TaskItem& task : targetTasks())
        if (plan->contains(task.id))
            ids.push_back(task.id);
    if (ids.empty())
        return;
    perform(Mutation::RemoveFromPlan{planId, ids, {}}, uiText("plan.action.remove", "Remove from Plan"));
}

void WorkspaceActions::removeTaskFromPlan(const ID<TaskItem>& taskId, const ID<Plan>& planId) {
    perform(Mutation::RemoveFromPlan{planId, {taskId}, {}}, uiText("plan.action.remove", "Remove from Plan"));
}

void WorkspaceActions::removeProjectFromPlan(const ID<Project>& projectId, const ID<Plan>& planId) {
    perform(Mutation::RemoveFromPlan{planId, {}, {projectId}},
            uiText("plan.action.remove", "Remove from Plan"));
}

} // namespace vorlenk
