#include "VorlenkUI/Interactions/ViewActionsMenu.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/TrashCommands.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

// The project the page on screen shows: on Lists and Review pages only.
std::optional<ID<Project>> pageProject(const NavigationStore& navigation, WorkspaceActions& actions) {
    const AppView view = navigation.shownView();
    if (view != AppView::lists && view != AppView::review)
        return std::nullopt;
    return actions.pages().listContext().projectId;
}

bool sweeps(const NavigationStore& navigation, WorkspaceActions& actions) {
    return ViewActionsMenu::offersSweep(navigation) && actions.logbook().canSweep(LogbookSweepScope::all);
}

MenuEntry withId(MenuEntry entry, const char* id) {
    entry.id = QString::fromLatin1(id);
    return entry;
}

} // namespace

ViewActionsMenu::ViewActionsMenu(WorkspaceActions& actions, NavigationStore& navigation, QObject* parent)
    : QObject(parent), actions_(actions), navigation_(navigation) {
    connect(&actions_.store(), &WorkspaceStore::snapshotVersionChanged, this, &ViewActionsMenu::follow);
    connect(&navigation_, &NavigationStore::shownViewChanged, this, &ViewActionsMenu::follow);
    connect(&navigation_, &NavigationStore::selectionsChanged, this, &ViewActionsMenu::follow);
    connect(&navigation_, &NavigationStore::collapsesColumnsChanged, this, &ViewActionsMenu::follow);
    hadActions_ = hasActions();
}

QString ViewActionsMenu::title() const {
    return uiText("viewActions.menu", "View Options");
}

bool ViewActionsMenu::offersSweep(const NavigationStore& navigation) {
    const AppView view = navigation.shownView();
    return !navigation.collapsesColumns() && view != AppView::logbook && view != AppView::trash;
}

bool ViewActionsMenu::hasActions(const NavigationStore& navigation, WorkspaceActions& actions) {
    if (navigation.shownView() == AppView::trash)
        return true;
    if (pageProject(navigation, actions))
        return true;
    return sweeps(navigation, actions);
}

std::vector<MenuEntry> ViewActionsMenu::entries(const NavigationStore& navigation,
                                                WorkspaceActions& actions) {
    std::vector<MenuEntry> out;
    WorkspaceActions* commands = &actions;
    if (sweeps(navigation, actions)) {
        out.push_back(withId(
            MenuEntry::button(uiText("command.sweepCompleted", "Sweep Completed to Logbook"),
                              [commands] { commands->logbook().sweepCompleted(LogbookSweepScope::all); }),
            "view-sweep"));
        out.push_back(MenuEntry::submenu(
            uiText("sweep.options", "Sweep Options"),
            {withId(MenuEntry::button(
                        uiText("sweep.currentView", "Current View"),
                        [commands] { commands->logbook().sweepCompleted(LogbookSweepScope::currentView); }),
                    "sweep-current-view"),
             withId(MenuEntry::button(
                        uiText("sweep.olderThanWeek", "Completed over 1 Week Ago"),
                        [commands] { commands->logbook().sweepCompleted(LogbookSweepScope::olderThanWeek); }),
                    "sweep-older-than-week")},
            true, QStringLiteral("view-sweep-options")));
    }
    if (navigation.shownView() == AppView::trash) {
        // The count is read again when chosen: the dialog asks about what the Trash holds then.
        MenuEntry empty = withId(MenuEntry::button(uiText("command.emptyTrash", "Empty Trash\u2026"),
                                                   [commands] { commands->trash().confirmEmptyTrash(); }),
                                 "view-empty-trash");
        empty.destructive = true;
        empty.enabled = actions.store().trashCount() >= 1;
        out.push_back(std::move(empty));
    }
    if (const std::optional<ID<Project>> project = pageProject(navigation, actions)) {
        if (!out.empty())
            out.push_back(MenuEntry::divider());
        const ID<Project> id = *project;
        out.push_back(
            withId(MenuEntry::button(uiText("viewActions.projectDetails", "Project Details\u2026"),
                                     [commands, id] { commands->projects().toggleProjectDetails(id); }),
                   "view-project-details"));
        // At once when nothing is left open; otherwise the window asks what happens to the open tasks.
        out.push_back(
            withId(MenuEntry::button(uiText("menu.completeProject", "Complete Project\u2026"),
                                     [commands, id] { commands->projects().requestCompleteProject(id); }),
                   "view-complete-project"));
    }
    return out;
}

void ViewActionsMenu::prepare() {
    menu_.setEntries(entries(navigation_, actions_));
}

void ViewActionsMenu::follow() {
    const bool has = hasActions();
    if (has == hadActions_)
        return;
    hadActions_ = has;
    emit changed();
}

} // namespace vorlenk
