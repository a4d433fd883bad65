/*
 * Carries out the plan commands: which plan takes the Today slot, opening and closing the plan
 * editor, creating, changing and deleting plans, and adding or removing their tasks and projects.
 * Changes to plans go through the command context as mutations, while the editor and the deletion
 * prompt are presentation state. Saved navigation remembers the plan last in the slot, which lets
 * toggleTodaySlot bring it back after Today was shown. Commands that close the editor or change
 * the selection after a write first check that it did not fail.
 */
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"

#include "VorlenkCore/Mutations/Mutation.h"
#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Messages/ActionName.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"
#include "VorlenkUI/Navigation/Presentation/PlanHoldings.h"
#include "VorlenkUI/Navigation/SavedNavigation.h"

#include <QUuid>

namespace vorlenk {

namespace {

QString slotName() {
    return uiText("plan.action.slot", "Change Today");
}

} // namespace

SidebarItem PlanCommands::todaySlotItem() const {
    if (const std::optional<Plan> plan = context_.store().activePlan())
        return SidebarItem::plan(plan->id);
    return SidebarItem::list(GtdList::today);
}

// Passing no plan gives the slot back to the Today list. The plan that leaves is remembered first,
// read while the store still has it as active; otherwise toggleTodaySlot would have nothing to
// return to.
void PlanCommands::setTodaySlot(const std::optional<ID<Plan>>& planId) {
    if (planId)
        context_.savedNavigation().setLastSlotPlanId(planId);
    else if (const std::optional<Plan> active = context_.store().activePlan())
        context_.savedNavigation().setLastSlotPlanId(active->id);
    // A failed write leaves the page on screen as it was, but the plan remembered above stays
    // remembered.
    if (context_.perform(Mutation::SetActivePlan{planId}, slotName()) == PerformOutcome::failed)
        return;
    context_.navigationSelection().select(planId ? SidebarItem::plan(*planId)
                                                 : SidebarItem::list(GtdList::today));
}

// With plan P active, the first call remembers P and shows Today; the next finds no active plan
// and puts P back. If no plan was ever remembered, nothing happens.
void PlanCommands::toggleTodaySlot() {
    if (context_.store().activePlan()) {
        setTodaySlot(std::nullopt);
        return;
    }
    const std::optional<ID<Plan>> remembered = context_.savedNavigation().lastSlotPlanId();
    if (!remembered)
        return;
    if (context_.store().plan(*remembered)) {
        setTodaySlot(remembered);
        return;
    }
    // The remembered plan is no longer in the store; forgetting it lets later calls end at the
    // check for an empty memory.
    if (context_.savedNavigation().lastSlotPlanId() == remembered)
        context_.savedNavigation().setLastSlotPlanId(std::nullopt);
}

void PlanCommands::newPlan() {
    context_.editorNavigation().presentation().setPlanEditor(PlanEditorTarget::create());
}

void PlanCommands::editPlan(const ID<Plan>& id) {
    context_.editorNavigation().presentation().setPlanEditor(PlanEditorTarget::edit(id));
}

void PlanCommands::dismissPlanEditor() {
    context_.editorNavigation().presentation().setPlanEditor(std::nullopt);
}

// What is held decides the outcome. With nothing held, the plan becomes active, is remembered for
// the slot and is selected. With held tasks or projects, it receives them, and the slot and the
// selection stay as they are.
bool PlanCommands::createPlan(const QString& name, const std::optional<QString>& glyph, bool includeDue) {
    // Copies: closing the editor lets the holdings go.
    const PlanHoldings& held = PlanHoldings::of(context_.editorNavigation().presentation());
    const std::vector<ID<TaskItem>> heldTasks = held.taskIds();
    const std::vector<ID<Project>> heldProjects = held.projectIds();
    Plan plan;
    // The id is made here rather than by the write, so the mutations that follow and the selection
    // can name the new plan.
    plan.id = ID<Plan>(QUuid::createUuid().toString(QUuid::WithoutBraces).toLower());
    plan.name = name;
    plan.glyph = glyph;
    plan.optionsJSON = PlanOptions{includeDue}.mergedInto(PlanOptions::emptyJSON);
    plan.sortOrder = 0;
    // Asked for while adding to a plan, the plan is where the tasks go; the Today slot is the user's to
    // change, from its own menu.
    const bool takesSlot = heldTasks.empty() && heldProjects.empty();
    plan.isActive = takesSlot;
    plan.createdAt = plan.updatedAt = context_.now();
    const QString actionName = uiText("plan.action.new", "New Plan");
    // Declared outside the group because the code after it must know whether the plan was written.
    bool created = false;
    context_.inUndoGroup(actionName, [&] {
        // Stricter than the other commands here, which test for a failure: any outcome but applied
        // counts as not created.
        created = context_.perform(Mutation::CreatePlan{plan}, actionName) == PerformOutcome::applied;
        // Comes after the creation, since the plan must exist before it can take the slot. This
        // and AddToPlan below never both run, because a plan takes the slot only when nothing was
        // held.
        if (created && takesSlot)
            context_.perform(Mutation::SetActivePlan{plan.id}, actionName);
        // What has gone since the menu was opened is left out without a word.
        std::vector<ID<TaskItem>> tasks;
        // Header rows are dropped here just as in addTasksToPlan.
        for (const ID<TaskItem>& id : heldTasks)
            if (const std::optional<TaskItem> task = context_.store().task(id);
                task && task->type != TaskType::header)
                tasks.push_back(id);
        std::vector<ID<Project>> projects;
        for (const ID<Project>& id : heldProjects)
            if (context_.store().project(id))
                projects.push_back(id);
        // Holding one header and one task that is gone leaves both lists empty: the plan is still
        // created, without an add.
        if (created && (!tasks.empty() || !projects.empty()))
            context_.perform(Mutation::AddToPlan{plan.id, tasks, projects}, actionName);
    });
    // A plan that was not saved keeps its editor open with what was typed, and is neither remembered
    // for the Today slot nor selected.
    if (!created)
        return false;
    dismissPlanEditor();
    if (!takesSlot)
        return true;
    context_.savedNavigation().setLastSlotPlanId(plan.id);
    context_.navigationSelection().select(SidebarItem::plan(plan.id));
    return true;
}

// The due option is sent with every update, whereas the name may be absent.
bool PlanCommands::updatePlan(const ID<Plan>& id, const std::optional<QString>& name,
                              const FieldChange<QString>& glyph, bool includeDue) {
    const PlanPatch patch{name, glyph, PlanOptions{includeDue}};
    if (context_.perform(Mutation::UpdatePlan{id, patch}, uiText("plan.action.edit", "Edit Plan")) ==
        PerformOutcome::failed)
        return false;
    dismissPlanEditor();
    return true;
}

void PlanCommands::confirmDeletePlan(const ID<Plan>& id) {
    context_.editorNavigation().presentation().setPlanPendingDeletion(id);
}

// Clears the pending prompt before the write, so it goes away even if the delete fails.
void PlanCommands::deletePlan(const ID<Plan>& id) {
    context_.editorNavigation().presentation().setPlanPendingDeletion(std::nullopt);
    context_.addWarningFeedback();
    // Read before the write, so it tells which page was on screen when the delete was asked for.
    const bool shown = context_.navigationSelection().currentItem() == SidebarItem::plan(id);
    if (context_.perform(Mutation::DeletePlan{id}, uiText("plan.action.delete", "Delete Plan")) ==
        PerformOutcome::failed)
        return;
    // A deleted plan left in this memory would cost the next toggleTodaySlot a call that merely
    // clears it.
    if (context_.savedNavigation().lastSlotPlanId() == id)
        context_.savedNavigation().setLastSlotPlanId(std::nullopt);
    if (shown)
        context_.navigationSelection().select(SidebarItem::list(GtdList::today));
}

// Unlike deletePlan, leaves the selection and the remembered slot plan alone.
void PlanCommands::clearPlan(const ID<Plan>& id) {
    context_.perform(Mutation::ClearPlan{id}, uiText("plan.action.clear", "Clear Plan"));
}

// With the English texts, a count of 3 and a plan called Week give "Add 3 to Week". A plan the
// store does not have gives an empty name.
QString PlanCommands::addToPlanActionName(const ID<Plan>& planId, qint64 count) const {
    const std::optional<Plan> plan = context_.store().plan(planId);
    const QString name = plan ? plan->name : QString();
    if (count == 1)
        return ActionName::named("plan.action.addOne", "Add to %@", name);
    // The number goes in before the name, so a plan name that itself contains %d is not altered.
    return uiText("plan.action.addMany", "Add %d to %@")
        .replace(QStringLiteral("%d"), QString::number(count))
        .replace(QStringLiteral("%@"), name);
}

void PlanCommands::addTasksToPlan(const std::vector<TaskItem>& tasks, const ID<Plan>& planId) {
    std::vector<ID<TaskItem>> ids;
    for (const TaskItem& task : tasks)
        if (task.type != TaskType::header)
            ids.push_back(task.id);
    if (ids.empty())
        return;
    // Counted after the headers are dropped: three rows with one header among them are named as
    // two.
    const QString name = addToPlanActionName(planId, qint64(ids.size()));
    context_.perform(Mutation::AddToPlan{planId, ids, {}}, name);
}

void PlanCommands::addProjectToPlan(const ID<Project>& projectId, const ID<Plan>& planId) {
    context_.perform(Mutation::AddToPlan{planId, {}, {projectId}}, addToPlanActionName(planId, 1));
}

// The targets may include tasks outside the plan; only its members are sent, and without any there
// is no mutation.
void PlanCommands::removeTargetsFromPlan(const ID<Plan>& planId) {
    const std::optional<Plan> plan = context_.store().plan(planId);
    if (!plan)
        return;
    std::vector<ID<TaskItem>> ids;
    for (const TaskItem& task : context_.targetTasks())
        if (plan->contains(task.id))
            ids.push_back(task.id);
    if (ids.empty())
        return;
    context_.perform(Mutation::RemoveFromPlan{planId, ids, {}},
                     uiText("plan.action.remove", "Remove from Plan"));
}

// Sends the id without the membership check that removeTargetsFromPlan makes.
void PlanCommands::removeTaskFromPlan(const ID<TaskItem>& taskId, const ID<Plan>& planId) {
    context_.perform(Mutation::RemoveFromPlan{planId, {taskId}, {}},
                     uiText("plan.action.remove", "Remove from Plan"));
}

void PlanCommands::removeProjectFromPlan(const ID<Project>& projectId, const ID<Plan>& planId) {
    context_.perform(Mutation::RemoveFromPlan{planId, {}, {projectId}},
                     uiText("plan.action.remove", "Remove from Plan"));
}

} // namespace vorlenk
