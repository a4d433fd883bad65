/*
 * Builds the menus of list rows and group headers, with their move and plan submenus, as entries
 * whose actions run later, at the click. Labels, check marks and enabled flags are settled while
 * building, from the store and the selection of that moment, whereas actions look their targets up
 * again unless they were given fixed ids. Entries made by ruled settle the selection before their
 * command runs. Actions hold the context and the command objects by reference, so these have to
 * outlive the entries.
 */
#include "VorlenkUI/ListMenus/ListMenus.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ConversionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SubtaskCommands.h"
#include "VorlenkUI/ListMenus/MoveDestinations.h"
#include "VorlenkUI/ListMenus/MoveToPicker.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/Presentation/PlanHoldings.h"
#include "VorlenkUI/Navigation/WindowNavigation.h"

namespace vorlenk {

namespace {

// A clicked row outside the selection becomes the selection; inside it, the whole selection acts.
void applySelectionRule(CommandContext& context, const ID<TaskItem>& taskId) {
    // With A and B selected, a click on C leaves only C selected, while a click on A keeps both.
    WindowNavigation& navigation = context.navigation();
    if (!navigation.selectedTaskIds().contains(taskId))
        navigation.setSelectedTaskIds({taskId});
}

MenuEntry ruled(CommandContext& context, const ID<TaskItem>& taskId, QString title,
                std::function<void()> command, QString id) {
    // The rule runs inside the action, so building the menu leaves the selection alone. It has to
    // come before the command, which takes no argument and so can't be told which row was clicked.
    return MenuEntry::button(
        std::move(title),
        [&context, taskId, command = std::move(command)] {
            applySelectionRule(context, taskId);
            command();
        },
        std::move(id));
}

// What an entry would act on once the selection rule has run: the selection when it holds the row, else
// the row alone.
std::vector<TaskItem> rowTargets(CommandContext& context, const ID<TaskItem>& taskId) {
    // Building the menu needs the targets before any click, so this works them out without
    // touching the selection. A row whose task is gone gives an empty list.
    if (context.navigationSelection().selectedTaskIds().contains(taskId))
        return context.targetTasks();
    std::optional<TaskItem> task = context.store().task(taskId);
    return task ? std::vector<TaskItem>{std::move(*task)} : std::vector<TaskItem>{};
}

// Whether the flag the Flag entry would toggle is on: the selection's when it holds the row (every task
// of it flagged), else the row's own.
bool flagOn(CommandContext& context, const ID<TaskItem>& taskId) {
    // The id set holds at least the clicked row, so the loop can't pass on nothing. With three
    // tasks selected and one unflagged the answer is false; an id with no task counts as
    // unflagged.
    const QSet<ID<TaskItem>> selected = context.navigationSelection().selectedTaskIds();
    const QSet<ID<TaskItem>> ids = selected.contains(taskId) ? selected : QSet<ID<TaskItem>>{taskId};
    for (const ID<TaskItem>& id : ids) {
        const std::optional<TaskItem> task = context.store().task(id);
        if (!task || !task->isFlagged)
            return false;
    }
    return true;
}

} // namespace

// Gives an id only when the page, or the current sidebar item if no page was passed, is a plan
// that still exists and holds the task; taskRow offers Remove from Plan on that condition.
std::optional<ID<Plan>> ListMenus::containingPlanId(CommandContext& context, const ID<TaskItem>& taskId,
                                                    const std::optional<SidebarItem>& page) {
    const std::optional<SidebarItem> item = page ? page : context.navigationSelection().currentItem();
    const ID<Plan>* planId = item ? item->get<ID<Plan>>() : nullptr;
    if (!planId)
        return std::nullopt;
    const std::optional<Plan> plan = context.store().plan(*planId);
    if (!plan || !plan->contains(taskId))
        return std::nullopt;
    return plan->id;
}

std::vector<MenuEntry> ListMenus::taskRow(CommandContext& context, SelectionCommands& selection,
                                          FlagCommands& flags, MoveToTrashCommands& trashing,
                                          MoveCommands& moves, PlanCommands& plans,
                                          ConversionCommands& conversion, SubtaskCommands& subtasks,
                                          const ID<TaskItem>& taskId,
                                          const std::optional<SidebarItem>& page) {
    using Kind = EditorPopover::Kind;
    // Makes the action for one popover kind, copied because the action runs after this call has
    // returned. Wrapped by ruled, the popover opens once the clicked row is part of the selection.
    const auto popover = [&context](Kind kind) { return [&context, kind] { context.openPopover(kind); }; };
    std::vector<MenuEntry> entries{
        ruled(
            context, taskId, uiText("command.complete", "Complete"),
            [&selection] { selection.completeSelection(); }, QStringLiteral("menu-complete")),
        ruled(
            context, taskId, uiText("command.flag", "Flag"), [&flags] { flags.flagSelection(); },
            QStringLiteral("menu-flag")),
        MenuEntry::divider(),
        ruled(context, taskId, uiText("command.when", "When…"), popover(Kind::when),
              QStringLiteral("menu-when")),
        ruled(context, taskId, uiText("command.deadline", "Deadline…"), popover(Kind::deadline),
              QStringLiteral("menu-deadline")),
        ruled(context, taskId, uiText("command.addTags", "Add Tags…"), popover(Kind::tags),
              QStringLiteral("menu-add-tags")),
        ruled(context, taskId, uiText("command.repeat", "Repeat…"), popover(Kind::recurrence),
              QStringLiteral("menu-repeat")),
        MenuEntry::divider(),
        moveTo(context, moves),
        addToPlan(context, plans),
    };
    // Index 1 is Flag, counted from Complete at 0: an entry put in front of it would move the
    // check mark to the wrong item.
    entries[1].checkable = true;
    entries[1].checked = flagOn(context, taskId);
    // The plan is the one of the moment the menu was built; if it is gone by the click, nothing happens.
    if (const std::optional<ID<Plan>> planId = containingPlanId(context, taskId, page))
        entries.push_back(ruled(
            context, taskId, uiText("plan.action.remove", "Remove from Plan"),
            [&plans, planId = *planId] { plans.removeTargetsFromPlan(planId); },
            QStringLiteral("menu-remove-from-plan")));
    entries.push_back(ruled(
        context, taskId, uiText("command.convertToProject", "Convert to Project"),
        [&context, &conversion] {
            // Read at the click, after ruled has run, so the set includes the clicked row even if
            // it was not selected when the menu opened.
            const QSet<ID<TaskItem>> selected = context.navigationSelection().selectedTaskIds();
            conversion.convertToProject(std::vector<ID<TaskItem>>(selected.begin(), selected.end()));
        },
        QStringLiteral("menu-convert-to-project")));
    entries.push_back(MenuEntry::divider());
    MenuEntry indent = ruled(
        context, taskId, uiText("command.indent", "Indent"), [&subtasks] { subtasks.indent(); },
        QStringLiteral("menu-indent"));
    // The selection rule has not run while the menu is built, so the live selection may still be
    // other rows; rowTargets gives what Indent would meet after the click. Without an indent plan
    // for them the entry is disabled.
    indent.enabled = subtasks.indentPlan(rowTargets(context, taskId)).has_value();
    entries.push_back(std::move(indent));
    entries.push_back(ruled(
        context, taskId, uiText("command.outdent", "Outdent"), [&subtasks] { subtasks.outdent(); },
        QStringLiteral("menu-outdent")));
    entries.push_back(MenuEntry::divider());
    MenuEntry trash = ruled(
        context, taskId, uiText("command.moveToTrash", "Move to Trash"),
        [&trashing] { trashing.deleteSelection(); }, QStringLiteral("menu-move-to-trash"));
    trash.destructive = true;
    entries.push_back(std::move(trash));
    return entries;
}

// Rename opens the editor on the header and leaves the selection alone, while Move to Trash has to
// set it first, because deleteSelection is passed no id.
std::vector<MenuEntry> ListMenus::headerRow(CommandContext& context, EditingCommands& editing,
                                            MoveToTrashCommands& trashing, const ID<TaskItem>& headerId) {
    MenuEntry trash = MenuEntry::button(
        uiText("command.moveToTrash", "Move to Trash"),
        [&context, &trashing, headerId] {
            // The header alone, whatever was selected before.
            context.navigationSelection().setSelectedTaskIds({headerId});
            trashing.deleteSelection();
        },
        QStringLiteral("menu-move-to-trash"));
    trash.destructive = true;
    return {MenuEntry::button(
                uiText("menu.rename", "Rename"), [&editing, headerId] { editing.openEditor(headerId); },
                QStringLiteral("menu-rename")),
            MenuEntry::divider(), std::move(trash)};
}

std::vector<MenuEntry> ListMenus::groupHeader(CommandContext& context, ProjectCommands& projects,
                                              const ID<Project>& projectId, bool isCollapsed) {
    return {
        MenuEntry::button(
            isCollapsed ? uiText("group.expand", "Expand") : uiText("group.collapse", "Collapse"),
            [&context, projectId] {
                // The direction comes from the state at the click, not from isCollapsed, which
                // only chose the label: a project found in the collapsed set is expanded,
                // otherwise it is collapsed.
                WindowNavigation& navigation = context.navigation();
                navigation.setProjectsCollapsed({projectId},
                                                !navigation.collapsedProjects().contains(projectId));
            },
            QStringLiteral("menu-toggle-group")),
        MenuEntry::button(
            uiText("menu.showProject", "Show Project"),
            [&context, projectId] { context.navigationSelection().select(SidebarItem::project(projectId)); },
            QStringLiteral("menu-show-project")),
        MenuEntry::divider(),
        MenuEntry::button(
            uiText("menu.completeProject", "Complete Project…"),
            [&projects, projectId] { projects.requestCompleteProject(projectId); },
            QStringLiteral("menu-complete-project"))};
}

// Sends the ids to the command that fits the destination's type. The branches exclude each other,
// so at most one command runs, and a kind that is none of these three changes nothing.
void ListMenus::move(MoveCommands& moves, const std::vector<ID<TaskItem>>& ids,
                     const MoveDestination::Kind& kind) {
    if (const GtdList* list = kind.get<GtdList>())
        moves.moveTasksToList(ids, *list);
    else if (const ID<Area>* area = kind.get<ID<Area>>())
        moves.assignTasksToArea(ids, *area);
    else if (const ID<Project>* project = kind.get<ID<Project>>())
        moves.assignTasksToProject(ids, *project);
}

// Given ids bind the entry to those tasks. Without them the count is taken now, for the enabled
// flag, and the tasks are fetched from the context again at the click.
MenuEntry ListMenus::moveTo(CommandContext& context, MoveCommands& moves,
                            const std::optional<std::vector<ID<TaskItem>>>& targets) {
    const MoveDestinations catalogue = MoveDestinations::make(context.store());
    const size_t count = targets ? targets->size() : context.targetTasks().size();
    // Past what a menu shows in the smallest window, a flat submenu runs off the window: the entry
    // opens the searchable list of the same destinations instead.
    if (MoveToPicker::wantsPicker(catalogue)) {
        // Carries the same id as the submenu below, so code that finds the entry by id works with
        // either form.
        MenuEntry entry = MenuEntry::button(
            uiText("menu.moveTo.find", "Move to\u2026"),
            [&context, targets] {
                MoveToPicker::open(context,
                                   targets ? *targets : SelectionCommands::idsOf(context.targetTasks()));
            },
            QStringLiteral("menu-move-to"));
        entry.enabled = count > 0;
        return entry;
    }
    const auto button = [&](const MoveDestination& destination) {
        // The kind and the ids are copied into the action, since the catalogue and the parameter
        // are gone by the time it runs.
        return MenuEntry::button(destination.title, [&context, &moves, targets, kind = destination.kind] {
            move(moves, targets ? *targets : SelectionCommands::idsOf(context.targetTasks()), kind);
        });
    };
    // Each destination once: the loose projects after the lists, then each area followed by its own
    // projects, set in under it. An area's name heading its projects beside the area itself read as the
    // same place offered twice.
    std::vector<MenuEntry> children;
    for (const MoveDestination& destination : catalogue.lists)
        children.push_back(button(destination));
    // Comparing optionals lets one helper serve both cases: nullopt matches the group without an
    // area, an id the group of that area. An area with no group gets an empty list, so it stands
    // in the menu without projects under it.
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
    // Two lists, one loose project and one area with two projects give eight children: the lists,
    // a divider, the loose project, a divider, the area, and its two projects at indent 1.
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
    return MenuEntry::submenu(uiText("menu.moveTo", "Move to"), std::move(children), count > 0,
                              QStringLiteral("menu-move-to"));
}

namespace {

// Shared by the task and the project submenu, which differ in what add and addToNew do. Each
// action copies its plan's id, so it does not depend on the plan object read here.
std::vector<MenuEntry> planEntries(CommandContext& context, const std::function<void(const ID<Plan>&)>& add,
                                   const std::function<void()>& addToNew) {
    std::vector<MenuEntry> children;
    for (const Plan& plan : context.store().plans())
        children.push_back(MenuEntry::button(
            plan.name, [add, id = plan.id] { add(id); }, QStringLiteral("menu-plan-") + plan.id.rawValue));
    // With no plans the divider is left out and New Plan… stands alone.
    if (!children.empty())
        children.push_back(MenuEntry::divider());
    children.push_back(
        MenuEntry::button(uiText("plan.menu.new", "New Plan…"), addToNew, QStringLiteral("menu-new-plan")));
    return children;
}

} // namespace

MenuEntry ListMenus::addToPlan(CommandContext& context, PlanCommands& plans,
                               const std::optional<std::vector<ID<TaskItem>>>& targets) {
    // Works the tasks out anew at each click, so both the plan entries and New Plan… act on
    // current tasks. The ids are captured by value because the actions outlive this call.
    const auto chosen = [&context, targets] {
        std::vector<TaskItem> tasks;
        if (targets) {
            // Ids that no longer name a task are dropped without a word.
            for (const ID<TaskItem>& id : *targets)
                if (const std::optional<TaskItem> task = context.store().task(id))
                    tasks.push_back(*task);
        } else {
            tasks = context.editorTargetTasks();
        }
        return tasks;
    };
    std::vector<MenuEntry> children = planEntries(
        context, [&plans, chosen](const ID<Plan>& planId) { plans.addTasksToPlan(chosen(), planId); },
        [&context, &plans, chosen] {
            std::vector<ID<TaskItem>> ids;
            for (const TaskItem& task : chosen())
                ids.push_back(task.id);
            // The ids go into the holdings before newPlan starts, as newPlan is passed no tasks
            // itself; the first argument takes tasks, the second projects.
            PlanHoldings::of(context.editorNavigation().presentation()).hold(std::move(ids), {});
            plans.newPlan();
        });
    const size_t count = targets ? targets->size() : context.editorTargetTasks().size();
    return MenuEntry::submenu(uiText("menu.addToPlan", "Add to Plan"), std::move(children), count > 0,
                              QStringLiteral("menu-add-to-plan"));
}

MenuEntry ListMenus::addProjectToPlan(CommandContext& context, PlanCommands& plans,
                                      const ID<Project>& projectId) {
    // The one project is known from the start, so nothing is resolved at the click and the submenu
    // is enabled without a count.
    std::vector<MenuEntry> children = planEntries(
        context, [&plans, projectId](const ID<Plan>& planId) { plans.addProjectToPlan(projectId, planId); },
        [&context, &plans, projectId] {
            PlanHoldings::of(context.editorNavigation().presentation()).hold({}, {projectId});
            plans.newPlan();
        });
    return MenuEntry::submenu(uiText("menu.addToPlan", "Add to Plan"), std::move(children), true,
                              QStringLiteral("menu-add-project-to-plan"));
}

} // namespace vorlenk
