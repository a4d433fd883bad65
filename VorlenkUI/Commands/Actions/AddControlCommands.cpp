/*
 * Works out what the add control should offer on the current screen and carries out the chosen add
 * command. addScreen condenses navigation state, the open task and the list context into one
 * AddScreen; addControlPlan asks that value for its plan, and runAddCommand consults it again when
 * a new project needs an area. The work of creating things is handed to the command objects of
 * each kind. State is read afresh on each call, so the result reflects the navigation at that
 * moment.
 */
#include "VorlenkUI/Commands/Actions/AddControlCommands.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/PlanCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/DraftCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/HeadingCommands.h"
#include "VorlenkUI/Navigation/EditorNavigation.h"
#include "VorlenkUI/Navigation/NavigationSelection.h"

namespace vorlenk {

// The order of the checks sets the priority: an open task view wins over everything else,
// including an ongoing selection; then come the cases that hide the control, then the outlines,
// and last the list page.
AddScreen AddControlCommands::addScreen() {
    if (const std::optional<ID<TaskItem>> open = context_.editorNavigation().openTaskViewId()) {
        // The open id may no longer name a task in the store. In that case both flags are false,
        // so the screen counts as neither a subtask nor open.
        const std::optional<TaskItem> task = context_.store().task(*open);
        const bool isSubtask = task && task->parentId.has_value();
        const bool isOpen = task && !task->isCompleted && !task->isLogged;
        return {AddScreen::TaskView{*open, isSubtask, isOpen}};
    }
    const AppView view = context_.navigationSelection().shownView();
    if (view == AppView::logbook || view == AppView::trash || context_.navigationSelection().isSelecting())
        return {AddScreen::Hidden{}};
    // With collapsed columns just one column is visible, so having a selection does not prove that
    // its page is on screen; the compact column has to be the content one.
    const bool showsPage = context_.navigationSelection().collapsesColumns()
                               ? context_.navigationSelection().compactColumn(view) == CompactColumn::content
                               : context_.navigationSelection().hasSelection(view);
    if (!showsPage) {
        switch (view) {
        case AppView::lists:
            if (context_.navigationSelection().isSelectingProjects())
                return {AddScreen::Hidden{}};
            return {AddScreen::ListsHome{}};
        case AppView::tags:
            return {AddScreen::TagsOutline{}};
        case AppView::review:
            return {AddScreen::ReviewOutline{}};
        case AppView::collections:
            return {AddScreen::CollectionsOutline{}};
        // Forecast has no outline of its own and goes on to the list screen below even when no
        // page is shown. Logbook and trash have already returned above and are listed to keep the
        // switch complete.
        case AppView::forecast:
        case AppView::logbook:
        case AppView::trash:
            break;
        }
    }
    const ListModel::Context model = context_.pages().listContext();
    const std::optional<SidebarItem> current = context_.navigationSelection().currentItem();
    const bool isPlan = current && current->get<ID<Plan>>() != nullptr;
    return {AddScreen::List{
        AddListContext{view, model.createContext.activeList, model.projectId, model.areaId, isPlan}}};
}

std::optional<AddControlPlan> AddControlCommands::addControlPlan() {
    return addScreen().plan(!context_.navigationSelection().collapsesColumns());
}

// The result is false only for inboxTask, which is not carried out here. newTask returns true even
// in the logbook or trash, where no form seed is set.
bool AddControlCommands::runAddCommand(AddCommand command) {
    switch (command) {
    case AddCommand::newTask: {
        const AppView view = context_.navigationSelection().shownView();
        if (view != AppView::logbook && view != AppView::trash)
            drafts_.setNewTaskFormSeed(drafts_.defaultTaskDraft());
        return true;
    }
    case AddCommand::inboxTask:
        return false;
    case AddCommand::newProject: {
        // An area's page puts the project in that area; elsewhere the focused area, else the current item's.
        std::optional<ID<Area>> area;
        const AddScreen screen = addScreen();
        // Only a list screen can supply the area. With a task view open, or on a project's page,
        // area stays empty and newProject receives no area.
        if (const auto* list = screen.get<AddScreen::List>();
            list && list->context.areaId && !list->context.projectId)
            area = list->context.areaId;
        sidebarItems_.newProject(area);
        return true;
    }
    case AddCommand::newArea:
        projects_.newArea();
        return true;
    case AddCommand::newHeader:
        headings_.newHeader();
        return true;
    case AddCommand::newTag:
        tags_.newTag();
        return true;
    case AddCommand::newCollection:
        collections_.newCollection();
        return true;
    case AddCommand::newPlan:
        plans_.newPlan();
        return true;
    case AddCommand::newSubtask:
        // The new subtask is requested as an insertion position at the end of the task view's
        // list, not created here.
        context_.editorNavigation().setTaskViewInsertion(RankPosition<ID<TaskItem>>::end());
        return true;
    }
    return true;
}

} // namespace vorlenk
