#include "VorlenkUI/ListMenus/ListMenus.h"

#include "VorlenkUI/Commands/Actions/ConversionCommands.h"
#include "VorlenkUI/Commands/Actions/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SelectionCommands.h"
#include "VorlenkUI/Commands/Actions/SubtaskCommands.h"
#include "VorlenkUI/ListMenus/MoveDestinations.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/Presentation/PlanHoldings.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

namespace vorlenk {

namespace {

// A clicked row outside the selection becomes the selection; inside it, the whole selection acts.
void applySelectionRule(WorkspaceActions& actions, const ID<TaskItem>& taskId) {
    WindowNavigation& navigation = actions.navigation();
    if (!navigation.selectedTaskIds().contains(taskId))
        navigation.setSelectedTaskIds({taskId});
}

MenuEntry ruled(WorkspaceActions& actions, const ID<TaskItem>& taskId, QString title,
                std::function<void(WorkspaceActions&)> command, QString id) {
    return MenuEntry::button(
        std::move(title),
        [&actions, taskId, command = std::move(command)] {
            applySelectionRule(actions, taskId);
            command(actions);
        },
        std::move(id));
}

// Whether the flag the Flag entry would toggle is on: the selection's when it holds the row (every task
// of it flagged), else the row's own.
bool flagOn(WorkspaceActions& actions, const ID<TaskItem>& taskId) {
    const QSet<ID<TaskItem>> selected = actions.navigation().selectedTaskIds();
    const QSet<ID<TaskItem>> ids = selected.contains(taskId) ? selected : QSet<ID<TaskItem>>{taskId};
    for (const ID<TaskItem>& id : ids) {
        const std::optional<TaskItem> task = actions.store().task(id);
        if (!task || !task->isFlagged)
            return false;
    }
    return true;
}

} // namespace

std::optional<ID<Plan>> ListMenus::containingPlanId(WorkspaceActions& actions, const ID<TaskItem>& taskId,
                                                    const std::optional<SidebarItem>& page) {
    const std::optional<SidebarItem> item = page ? page : actions.navigation().currentItem();
    const ID<Plan>* planId = item ? item->get<ID<Plan>>() : nullptr;
    if (!planId)
        return std::nullopt;
    const std::optional<Plan> plan = actions.store().plan(*planId);
    if (!plan || !plan->contains(taskId))
        return std::nullopt;
    return plan->id;
}

std::vector<MenuEntry> ListMenus::taskRow(WorkspaceActions& actions, const ID<TaskItem>& taskId,
                                          const std::optional<SidebarItem>& page) {
    using Kind = EditorPopover::Kind;
    const auto popover = [](Kind kind) { return [kind](WorkspaceActions& a) { a.openPopover(kind); }; };
    std::vector<MenuEntry> entries{
        ruled(
            actions, taskId, uiText("command.complete", "Complete"),
            [](WorkspaceActions& a) { a.selection().completeSelection(); }, QStringLiteral("menu-complete")),
        ruled(
            actions, taskId, uiText("command.flag", "Flag"),
            [](WorkspaceActions& a) { a.selection().flagSelection(); }, QStringLiteral("menu-flag")),
        MenuEntry::divider(),
        ruled(actions, taskId, uiText("command.when", "When…"), popover(Kind::when),
              QStringLiteral("menu-when")),
        ruled(actions, taskId, uiText("command.deadline", "Deadline…"), popover(Kind::deadline),
              QStringLiteral("menu-deadline")),
        ruled(actions, taskId, uiText("command.addTags", "Add Tags…"), popover(Kind::tags),
              QStringLiteral("menu-add-tags")),
        ruled(actions, taskId, uiText("command.repeat", "Repeat…"), popover(Kind::recurrence),
              QStringLiteral("menu-repeat")),
        MenuEntry::divider(),
        moveTo(actions),
        addToPlan(actions),
    };
    entries[1].checkable = true;
    entries[1].checked = flagOn(actions, taskId);
    // The plan is the one of the moment the menu was built; if it is gone by the click, nothing happens.
    if (const std::optional<ID<Plan>> planId = containingPlanId(actions, taskId, page))
        entries.push_back(ruled(
            actions, taskId, uiText("plan.action.remove", "Remove from Plan"),
            [planId = *planId](WorkspaceActions& a) { a.plans().removeTargetsFromPlan(planId); },
            QStringLiteral("menu-remove-from-plan")));
    entries.push_back(ruled(
        actions, taskId, uiText("command.convertToProject", "Convert to Project"),
        [](WorkspaceActions& a) {
            const QSet<ID<TaskItem>> selected = a.navigation().selectedTaskIds();
            a.conversion().convertToProject(std::vector<ID<TaskItem>>(selected.begin(), selected.end()));
        },
        QStringLiteral("menu-convert-to-project")));
    entries.push_back(MenuEntry::divider());
    entries.push_back(ruled(
        actions, taskId, uiText("command.indent", "Indent"),
        [](WorkspaceActions& a) { a.subtasks().indent(); }, QStringLiteral("menu-indent")));
    entries.push_back(ruled(
        actions, taskId, uiText("command.outdent", "Outdent"),
        [](WorkspaceActions& a) { a.subtasks().outdent(); }, QStringLiteral("menu-outdent")));
    entries.push_back(MenuEntry::divider());
    MenuEntry trash = ruled(
        actions, taskId, uiText("command.moveToTrash", "Move to Trash"),
        [](WorkspaceActions& a) { a.selection().deleteSelection(); }, QStringLiteral("menu-move-to-trash"));
    trash.destructive = true;
    entries.push_back(std::move(trash));
    return entries;
}

std::vector<MenuEntry> ListMenus::headerRow(WorkspaceActions& actions, const ID<TaskItem>& headerId) {
    MenuEntry trash = MenuEntry::button(
        uiText("command.moveToTrash", "Move to Trash"),
        [&actions, headerId] {
            // The header alone, whatever was selected before.
            actions.navigation().setSelectedTaskIds({headerId});
            actions.selection().deleteSelection();
        },
        QStringLiteral("menu-move-to-trash"));
    trash.destructive = true;
    return {MenuEntry::button(
                uiText("menu.rename", "Rename"),
                [&actions, headerId] { actions.editing().openEditor(headerId); },
                QStringLiteral("menu-rename")),
            MenuEntry::divider(), std::move(trash)};
}

std::vector<MenuEntry> ListMenus::groupHeader(WorkspaceActions& actions, const ID<Project>& projectId,
                                              bool isCollapsed) {
    return {MenuEntry::button(
                isCollapsed ? uiText("group.expand", "Expand") : uiText("group.collapse", "Collapse"),
                [&actions, projectId] {
                    WindowNavigation& navigation = actions.navigation();
                    navigation.setProjectsCollapsed({projectId},
                                                    !navigation.collapsedProjects().contains(projectId));
                },
                QStringLiteral("menu-toggle-group")),
            MenuEntry::button(
                uiText("menu.showProject", "Show Project"),
                [&actions, projectId] { actions.navigation().select(SidebarItem::project(projectId)); },
                QStringLiteral("menu-show-project")),
            MenuEntry::divider(),
            MenuEntry::button(
                uiText("menu.completeProject", "Complete Project…"),
                [&actions, projectId] { actions.projects().requestCompleteProject(projectId); },
                QStringLiteral("menu-complete-project"))};
}

void ListMenus::move(WorkspaceActions& actions, const std::vector<ID<TaskItem>>& ids,
                     const MoveDestination::Kind& kind) {
    if (const GtdList* list = kind.get<GtdList>())
        actions.moves().moveTasksToList(ids, *list);
    else if (const ID<Area>* area = kind.get<ID<Area>>())
        actions.moves().assignTasksToArea(ids, *area);
    else if (const ID<Project>* project = kind.get<ID<Project>>())
        actions.moves().assignTasksToProject(ids, *project);
}

MenuEntry ListMenus::moveTo(WorkspaceActions& actions,
                            const std::optional<std::vector<ID<TaskItem>>>& targets) {
    const MoveDestinations catalogue = MoveDestinations::make(actions.store());
    const auto button = [&](const MoveDestination& destination) {
        return MenuEntry::button(destination.title, [&actions, targets, kind = destination.kind] {
            move(actions, targets ? *targets : SelectionCommands::idsOf(actions.targetTasks()), kind);
        });
    };
    // Each destination once: the loose projects after the lists, then each area followed by its own
    // projects, set in under it. An area's name heading its projects beside the area itself read as the
    // same place offered twice.
    std::vector<MenuEntry> children;
    for (const MoveDestination& destination : catalogue.lists)
        children.push_back(button(destination));
    const auto projectsOf = [&](const std::optional<ID<Area>>& area) {
        for (const MoveDestinations::ProjectGroup& group : catalogue.projectGroups)
            if ((group.area ? std::optional(group.area->id) : std::nullopt) == area)
                return group.projects;
        return std::vector<MoveDestination>{};
    };
    if (const std::vector<MoveDestination> loose = projectsOf(std::nullopt); !loose.empty()) {
        children.push_back(MenuEntry::divider());
        for (const MoveDestination& destination : loose)
            children.push_back(button(destination));
    }
    for (const MoveDestination& area : catalogue.areas) {
        children.push_back(MenuEntry::divider());
        children.push_back(button(area));
        const ID<Area>* areaId = area.kind.get<ID<Area>>();
        for (const MoveDestination& destination :
             projectsOf(areaId ? std::optional(*areaId) : std::nullopt)) {
            children.push_back(button(destination));
            children.back().indent = 1;
        }
    }
    const size_t count = targets ? targets->size() : actions.targetTasks().size();
    return MenuEntry::submenu(uiText("menu.moveTo", "Move to"), std::move(children), count > 0,
                              QStringLiteral("menu-move-to"));
}

namespace {

std::vector<MenuEntry> planEntries(WorkspaceActions& actions, const std::function<void(const ID<Plan>&)>& add,
                                   const std::function<void()>& addToNew) {
    std::vector<MenuEntry> children;
    for (const Plan& plan : actions.store().plans())
        children.push_back(MenuEntry::button(
            plan.name, [add, id = plan.id] { add(id); }, QStringLiteral("menu-plan-") + plan.id.rawValue));
    if (!children.empty())
        children.push_back(MenuEntry::divider());
    children.push_back(
        MenuEntry::button(uiText("plan.menu.new", "New Plan…"), addToNew, QStringLiteral("menu-new-plan")));
    return children;
}

} // namespace

MenuEntry ListMenus::addToPlan(WorkspaceActions& actions,
                               const std::optional<std::vector<ID<TaskItem>>>& targets) {
    const auto chosen = [&actions, targets] {
        std::vector<TaskItem> tasks;
        if (targets) {
            // Ids that no longer name a task are dropped without a word.
            for (const ID<TaskItem>& id : *targets)
                if (const std::optional<TaskItem> task = actions.store().task(id))
                    tasks.push_back(*task);
        } else {
            tasks = actions.editorTargetTasks();
        }
        return tasks;
    };
    std::vector<MenuEntry> children = planEntries(
        actions,
        [&actions, chosen](const ID<Plan>& planId) { actions.plans().addTasksToPlan(chosen(), planId); },
        [&actions, chosen] {
            std::vector<ID<TaskItem>> ids;
            for (const TaskItem& task : chosen())
                ids.push_back(task.id);
            PlanHoldings::of(actions.navigation().presentation()).hold(std::move(ids), {});
            actions.plans().newPlan();
        });
    const size_t count = targets ? targets->size() : actions.editorTargetTasks().size();
    return MenuEntry::submenu(uiText("menu.addToPlan", "Add to Plan"), std::move(children), count > 0,
                              QStringLiteral("menu-add-to-plan"));
}

MenuEntry ListMenus::addProjectToPlan(WorkspaceActions& actions, const ID<Project>& projectId) {
    std::vector<MenuEntry> children = planEntries(
        actions,
        [&actions, projectId](const ID<Plan>& planId) {
            actions.plans().addProjectToPlan(projectId, planId);
        },
        [&actions, projectId] {
            PlanHoldings::of(actions.navigation().presentation()).hold({}, {projectId});
            actions.plans().newPlan();
        });
    return MenuEntry::submenu(uiText("menu.addToPlan", "Add to Plan"), std::move(children), true,
                              QStringLiteral("menu-add-project-to-plan"));
}

} // namespace vorlenk
