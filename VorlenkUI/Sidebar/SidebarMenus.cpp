/*
 * Builds the project, area and Today slot menus as lists of entries, and carries out the command
 * string of a chosen entry. That string is the only link between the two halves: it is either a
 * plain word or a prefix followed by an id, so a builder and its runner must spell it the same.
 * Nothing is remembered between building and running. The runners get the target and the
 * navigation objects as arguments and pass the change on to the command layer, the selection or
 * the folds.
 */
#include "VorlenkUI/Sidebar/SidebarMenus.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ConversionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/MoveCommands.h"
#include "VorlenkUI/Commands/Actions/WorkspaceActions.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationFolds.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"
#include "VorlenkUI/Navigation/Presentation/PlanHoldings.h"

namespace vorlenk {

namespace {

// Sets only what nearly every item needs; callers add the check mark, destructive flag, identifier
// or submenu to the returned entry.
SidebarMenuEntry button(QString command, QString title, bool enabled = true) {
    SidebarMenuEntry entry;
    entry.command = std::move(command);
    entry.title = std::move(title);
    entry.enabled = enabled;
    return entry;
}

// Serves both the area menu's enabled states and the expand and collapse commands, so the two work
// on the same set of areas.
QList<ID<Area>> areaIds(const WorkspaceStore& store) {
    QList<ID<Area>> ids;
    for (const Area& area : store.areas())
        ids << area.id;
    return ids;
}

// The id follows the colon directly and is cut off again by the prefix length: "addToPlan:p1"
// gives back "p1". No plain command may begin with one of these prefixes, or the startsWith tests
// could take it for one that carries an id.
const QString moveToAreaPrefix = QStringLiteral("moveToArea:");
const QString addToPlanPrefix = QStringLiteral("addToPlan:");
const QString slotPlanPrefix = QStringLiteral("slotPlan:");

} // namespace

std::vector<SidebarMenuEntry> SidebarMenus::project(const WorkspaceStore& store, const Project& project) {
    std::vector<SidebarMenuEntry> menu;
    menu.push_back(button(QStringLiteral("rename"), uiText("menu.rename", "Rename")));
    menu.push_back(button(QStringLiteral("newTaskHere"), uiText("menu.newTaskHere", "New Task Here")));

    // The parent of a submenu has an empty command, which matches no branch of runProject; only
    // the entries inside it act.
    SidebarMenuEntry plans = button(QString(), uiText("menu.addToPlan", "Add to Plan"));
    plans.identifier = QStringLiteral("menu-add-project-to-plan");
    for (const Plan& plan : store.plans())
        plans.submenu.push_back(button(addToPlanPrefix + plan.id.rawValue, plan.name));
    // The divider sets the plans apart from New Plan…, so it is left out when there are no plans
    // above it.
    if (!store.plans().empty())
        plans.submenu.push_back(SidebarMenuEntry::separator());
    plans.submenu.push_back(button(QStringLiteral("newPlan"), uiText("plan.menu.new", "New Plan…")));
    menu.push_back(plans);

    SidebarMenuEntry areas = button(QString(), uiText("menu.moveToArea", "Move to Area"));
    // No Area is the bare prefix with no id after it, which runProject reads as "no area". The
    // place where the project already sits is disabled: for a project in area A, No Area and B can
    // be chosen and A cannot; for a loose project only No Area is off.
    areas.submenu.push_back(
        button(moveToAreaPrefix, uiText("menu.noArea", "No Area"), project.areaId.has_value()));
    const std::vector<Area> all = store.areas();
    if (!all.empty())
        areas.submenu.push_back(SidebarMenuEntry::separator());
    // The stored name unchanged: an untitled area gives an empty item.
    for (const Area& area : all)
        areas.submenu.push_back(
            button(moveToAreaPrefix + area.id.rawValue, area.name, project.areaId != area.id));
    menu.push_back(areas);

    menu.push_back(
        button(QStringLiteral("convertToTask"), uiText("command.convertToTask", "Convert to Task")));
    menu.push_back(SidebarMenuEntry::separator());
    menu.push_back(
        button(QStringLiteral("completeProject"), uiText("menu.completeProject", "Complete Project…")));
    menu.push_back(SidebarMenuEntry::separator());
    SidebarMenuEntry trash =
        button(QStringLiteral("moveToTrash"), uiText("menu.moveToTrashEllipsis", "Move to Trash…"));
    trash.destructive = true;
    menu.push_back(trash);
    return menu;
}

std::vector<SidebarMenuEntry> SidebarMenus::area(const WorkspaceStore& store, const NavigationFolds& folds,
                                                 const Area& area) {
    const QList<ID<Area>> ids = areaIds(store);
    const QSet<ID<Area>> collapsed = folds.collapsedAreaIds();
    // Both tests go over the store's areas, not over the collapsed set, so a collapsed id without
    // an area in the store has no effect. With two areas and one collapsed, any is true and all is
    // false, and both items are enabled; with both collapsed only Expand All is.
    const bool anyCollapsed =
        std::any_of(ids.begin(), ids.end(), [&](const ID<Area>& id) { return collapsed.contains(id); });
    const bool allCollapsed =
        std::all_of(ids.begin(), ids.end(), [&](const ID<Area>& id) { return collapsed.contains(id); });
    // Without a focused area the comparison is false. Only the title depends on it: both titles
    // send the same "focus" command, which toggles.
    const bool focused = folds.focusAreaId() == area.id;

    std::vector<SidebarMenuEntry> menu;
    menu.push_back(button(QStringLiteral("rename"), uiText("menu.rename", "Rename")));
    menu.push_back(
        button(QStringLiteral("newProjectInArea"), uiText("menu.newProjectInArea", "New Project in Area")));
    menu.push_back(button(QStringLiteral("cueColour"), uiText("menu.areaCueColour", "Cue Colour…")));
    menu.push_back(button(QStringLiteral("focus"), focused ? uiText("focus.exit", "Exit Area Focus")
                                                           : uiText("focus.enter", "Focus on Area")));
    menu.push_back(SidebarMenuEntry::separator());
    // With no areas none is collapsed and all are: both items are off.
    menu.push_back(
        button(QStringLiteral("expandAll"), uiText("area.expandAll", "Expand All Areas"), anyCollapsed));
    menu.push_back(button(QStringLiteral("collapseAll"), uiText("area.collapseAll", "Collapse All Areas"),
                          !allCollapsed));
    menu.push_back(SidebarMenuEntry::separator());
    SidebarMenuEntry remove = button(QStringLiteral("delete"), uiText("menu.deleteEllipsis", "Delete…"));
    remove.destructive = true;
    menu.push_back(remove);
    return menu;
}

std::vector<SidebarMenuEntry> SidebarMenus::todaySlot(const WorkspaceStore& store) {
    const std::optional<Plan> active = store.activePlan();
    std::vector<SidebarMenuEntry> menu;
    SidebarMenuEntry today = button(QStringLiteral("slotToday"), uiText("list.today", "Today"));
    // An empty slot means that Today itself is showing, so its item carries the check mark instead
    // of a plan.
    today.checked = !active;
    today.identifier = QStringLiteral("today-slot-today");
    menu.push_back(today);
    if (!store.plans().empty())
        menu.push_back(SidebarMenuEntry::separator());
    for (const Plan& plan : store.plans()) {
        SidebarMenuEntry entry = button(slotPlanPrefix + plan.id.rawValue, plan.name);
        // The left side guards the right: the active plan's id is read only when there is an
        // active plan.
        entry.checked = active && active->id == plan.id;
        entry.identifier = QStringLiteral("today-slot-plan-") + plan.id.rawValue;
        menu.push_back(entry);
    }
    menu.push_back(SidebarMenuEntry::separator());
    SidebarMenuEntry create = button(QStringLiteral("newPlan"), uiText("plan.menu.new", "New Plan…"));
    create.identifier = QStringLiteral("today-slot-new");
    menu.push_back(create);
    // These items act on the plan in the slot, so they appear only when there is one. Their
    // commands carry no id, because runTodaySlot looks the active plan up itself.
    if (active) {
        menu.push_back(button(QStringLiteral("editPlan"), uiText("plan.menu.edit", "Edit Plan…")));
        menu.push_back(button(QStringLiteral("clearPlan"), uiText("plan.menu.clear", "Clear Plan")));
        menu.push_back(SidebarMenuEntry::separator());
        SidebarMenuEntry remove =
            button(QStringLiteral("deletePlan"), uiText("plan.menu.delete", "Delete Plan…"));
        remove.destructive = true;
        menu.push_back(remove);
    }
    return menu;
}

// Compares the command with each known word or prefix in turn and runs at most one branch.
void SidebarMenus::runProject(const QString& command, const ID<Project>& project, WorkspaceActions& actions,
                              NavigationSelection& selection, EditorNavigation& editor) {
    const SidebarItem item = SidebarItem::project(project);
    if (command == QStringLiteral("rename")) {
        // This only marks the item as being renamed; the row picks it up when the rows are next
        // built.
        selection.setRenamingItem(item);
    } else if (command == QStringLiteral("newTaskHere")) {
        // The selection has to change first, because newTask is given no project, only a placement
        // that refers to the selection. In the other order it would run against whatever was
        // selected before.
        selection.select(item);
        actions.creation().newTask(NewTaskPlacement{NewTaskPlacement::BeforeSelection{}});
    } else if (command.startsWith(addToPlanPrefix)) {
        actions.plans().addProjectToPlan(project, ID<Plan>(command.mid(addToPlanPrefix.size())));
    } else if (command == QStringLiteral("newPlan")) {
        // newPlan takes no project, so the project is handed to the holdings of this editor's
        // presentation beforehand. The Today slot menu uses the same command word but holds
        // nothing.
        PlanHoldings::of(editor.presentation()).hold({}, {project});
        actions.plans().newPlan();
    } else if (command.startsWith(moveToAreaPrefix)) {
        // For the bare "moveToArea:" nothing is left after the prefix, and the empty text becomes
        // nullopt, which takes the project out of its area. "moveToArea:a1" moves it to area a1.
        const QString area = command.mid(moveToAreaPrefix.size());
        actions.moves().moveProjects({project},
                                     area.isEmpty() ? std::nullopt : std::optional<ID<Area>>(ID<Area>(area)));
    } else if (command == QStringLiteral("convertToTask")) {
        actions.conversion().convertToTask(project);
    } else if (command == QStringLiteral("completeProject")) {
        actions.projects().requestCompleteProject(project);
    } else if (command == QStringLiteral("moveToTrash")) {
        // A project with tasks asks first; an empty one goes at once, keeping nothing to decide.
        actions.trashing().deleteSidebarItem(item);
    }
}

void SidebarMenus::runArea(const QString& command, const ID<Area>& area, WorkspaceActions& actions,
                           NavigationSelection& selection, NavigationFolds& folds,
                           const std::function<void()>& showCuePicker) {
    if (command == QStringLiteral("rename")) {
        selection.setRenamingItem(SidebarItem::area(area));
    } else if (command == QStringLiteral("newProjectInArea")) {
        // The project is created with an empty name and put straight into renaming, so the user
        // types the name in its row. If no project comes back, the renaming item stays as it was.
        if (const std::optional<ID<Project>> created = actions.sidebarItems().createProject(QString(), area))
            selection.setRenamingItem(SidebarItem::project(*created));
    } else if (command == QStringLiteral("cueColour")) {
        // Calling an empty std::function throws, so a caller without a picker may pass none and
        // the command then does nothing.
        if (showCuePicker)
            showCuePicker();
    } else if (command == QStringLiteral("focus")) {
        folds.toggleAreaFocus(area);
    } else if (command == QStringLiteral("expandAll")) {
        // The ids are read when the command runs, not when the menu was built, so an area added in
        // between is expanded too. Collapsing works the same way.
        folds.expandAreas(areaIds(actions.store()));
    } else if (command == QStringLiteral("collapseAll")) {
        folds.collapseAreas(areaIds(actions.store()));
    } else if (command == QStringLiteral("delete")) {
        actions.trashing().deleteSidebarItem(SidebarItem::area(area));
    }
}

void SidebarMenus::runTodaySlot(const QString& command, WorkspaceActions& actions) {
    // Read anew because the slot may have changed since the menu was built. Edit, clear and delete
    // then apply to the plan that is in the slot now, and do nothing if it is empty.
    const std::optional<Plan> active = actions.store().activePlan();
    if (command == QStringLiteral("slotToday")) {
        // Passing no plan empties the slot, which brings back the plain Today list.
        actions.plans().setTodaySlot(std::nullopt);
    } else if (command.startsWith(slotPlanPrefix)) {
        actions.plans().setTodaySlot(ID<Plan>(command.mid(slotPlanPrefix.size())));
    } else if (command == QStringLiteral("newPlan")) {
        actions.plans().newPlan();
    } else if (active && command == QStringLiteral("editPlan")) {
        actions.plans().editPlan(active->id);
    } else if (active && command == QStringLiteral("clearPlan")) {
        actions.plans().clearPlan(active->id);
    } else if (active && command == QStringLiteral("deletePlan")) {
        // Plans are deleted through the same call as projects and areas; the kind of the sidebar
        // item tells them apart.
        actions.trashing().deleteSidebarItem(SidebarItem::plan(active->id));
    }
}

} // namespace vorlenk
