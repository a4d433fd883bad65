/*
 * Works out which page-level commands the shown page offers and turns them into menu entries.
 * hasActions() and entries() rest on the same conditions: the helpers sweeps() and pageProject(),
 * and the check for the Trash page. The constructor ties follow() to store and selection changes,
 * and follow() signals when the answer flips between some actions and none. The entries are built
 * apart from that, in prepare(), so the menu holds what was true at the last prepare().
 */
#include "VorlenkUI/Interactions/ViewActionsMenu.h"

#include "VorlenkCore/ReadModel/WorkspaceStore.h"
#include "VorlenkUI/Commands/Actions/CommandContext.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Model/UiText.h"

namespace vorlenk {

namespace {

// The project the page on screen shows: on Lists and Review pages only.
std::optional<ID<Project>> pageProject(const NavigationSelection& selection, CommandContext& context) {
    const AppView view = selection.shownView();
    // The list context is read for these two views alone, so whatever it holds while another page
    // is shown cannot put project entries into that page's menu.
    if (view != AppView::lists && view != AppView::review)
        return std::nullopt;
    return context.pages().listContext().projectId;
}

// The page has to allow sweeping before the command layer is asked whether anything is left to
// sweep. Both hasActions() and entries() use this test, which keeps them in agreement about the
// sweep block.
bool sweeps(const NavigationSelection& selection, LogbookCommands& logbook) {
    return ViewActionsMenu::offersSweep(selection) && logbook.canSweep(LogbookSweepScope::all);
}

// Takes the entry by value and hands it back, so the id can be set inside the expression that
// builds the entry. Ids are read as Latin-1.
MenuEntry withId(MenuEntry entry, const char* id) {
    entry.id = QString::fromLatin1(id);
    return entry;
}

} // namespace

ViewActionsMenu::ViewActionsMenu(CommandContext& context, LogbookCommands& logbook, TrashViewCommands& trash,
                                 ProjectCommands& projects, NavigationSelection& selection, QObject* parent)
    : QObject(parent), context_(context), logbook_(logbook), trash_(trash), projects_(projects),
      selection_(selection) {
    // One slot serves all four signals, since each can alter an input of hasActions(): the store's
    // contents, the view, the selected item or the one-column layout.
    connect(&context_.store(), &WorkspaceStore::snapshotVersionChanged, this, &ViewActionsMenu::follow);
    connect(&selection_.selectionChanges(), &SelectionChanges::shownViewChanged, this,
            &ViewActionsMenu::follow);
    connect(&selection_.selectionChanges(), &SelectionChanges::selectionsChanged, this,
            &ViewActionsMenu::follow);
    connect(&selection_.selectionChanges(), &SelectionChanges::collapsesColumnsChanged, this,
            &ViewActionsMenu::follow);
    // Gives follow() a true starting value. Left at its default of false, a menu that starts with
    // actions and then loses them would compare false with false and never tell the view.
    hadActions_ = hasActions();
}

QString ViewActionsMenu::title() const {
    return uiText("viewActions.menu", "View Options");
}

bool ViewActionsMenu::offersSweep(const NavigationSelection& selection) {
    const AppView view = selection.shownView();
    return !selection.collapsesColumns() && view != AppView::logbook && view != AppView::trash;
}

// Mirrors the conditions of entries() without building anything; a block added there needs its
// condition here too, or the button could stay away while the menu has something to show. The
// Trash page answers true even when the Trash is empty, since its entry is then disabled, not left
// out.
bool ViewActionsMenu::hasActions(const NavigationSelection& selection, CommandContext& context,
                                 LogbookCommands& logbook) {
    if (selection.shownView() == AppView::trash)
        return true;
    if (pageProject(selection, context))
        return true;
    return sweeps(selection, logbook);
}

// Appends the sweep, Trash and project blocks in that order. A Lists page with a project and
// something to sweep gets five entries: the sweep, its options submenu, a divider, the details and
// the completion. The Trash page passes neither of the other two tests, so it gets Empty Trash
// alone.
std::vector<MenuEntry> ViewActionsMenu::entries(const NavigationSelection& selection, CommandContext& context,
                                                LogbookCommands& logbook, TrashViewCommands& trash,
                                                ProjectCommands& projects) {
    std::vector<MenuEntry> out;
    // The actions live on in the returned entries after this call ends, so they capture pointers
    // to the command objects, which must outlive those entries.
    LogbookCommands* sweeping = &logbook;
    TrashViewCommands* trashing = &trash;
    ProjectCommands* projectCommands = &projects;
    if (sweeps(selection, logbook)) {
        out.push_back(
            withId(MenuEntry::button(uiText("command.sweepCompleted", "Sweep Completed to Logbook"),
                                     [sweeping] { sweeping->sweepCompleted(LogbookSweepScope::all); }),
                   "view-sweep"));
        // Each option is offered only while it has something to sweep, as in the account menu.
        const auto option = [sweeping](const char* key, const char* english, LogbookSweepScope scope,
                                       const char* symbol, const char* id) {
            MenuEntry entry =
                withId(MenuEntry::button(uiText(key, english),
                                         [sweeping, scope] { sweeping->sweepCompleted(scope); }),
                       id);
            entry.symbol = QString::fromLatin1(symbol);
            // Read once while the entry is built; the option keeps this state until the list is
            // built again.
            entry.enabled = sweeping->canSweep(scope);
            return entry;
        };
        out.push_back(MenuEntry::submenu(
            uiText("sweep.options", "Sweep Options"),
            {option("sweep.currentView", "Current View", LogbookSweepScope::currentView, "rectangle.stack",
                    "sweep-current-view"),
             option("sweep.olderThanWeek", "Completed over 1 Week Ago", LogbookSweepScope::olderThanWeek,
                    "calendar.badge.clock", "sweep-older-than-week")},
            true, QStringLiteral("view-sweep-options")));
    }
    if (selection.shownView() == AppView::trash) {
        // The count is read again when chosen: the dialog asks about what the Trash holds then.
        MenuEntry empty = withId(MenuEntry::button(uiText("command.emptyTrash", "Empty Trash\u2026"),
                                                   [trashing] { trashing->confirmEmptyTrash(); }),
                                 "view-empty-trash");
        empty.destructive = true;
        empty.enabled = context.store().trashCount() >= 1;
        out.push_back(std::move(empty));
    }
    if (const std::optional<ID<Project>> project = pageProject(selection, context)) {
        // Without a sweep block the list is still empty here, and the project entries start it
        // with no leading divider.
        if (!out.empty())
            out.push_back(MenuEntry::divider());
        // Copied out of the optional, so both actions keep the project shown when the menu was
        // built, even if the window has moved to another page by the time one is chosen.
        const ID<Project> id = *project;
        out.push_back(
            withId(MenuEntry::button(uiText("viewActions.projectDetails", "Project Details\u2026"),
                                     [projectCommands, id] { projectCommands->toggleProjectDetails(id); }),
                   "view-project-details"));
        // At once when nothing is left open; otherwise the window asks what happens to the open tasks.
        out.push_back(
            withId(MenuEntry::button(uiText("menu.completeProject", "Complete Project\u2026"),
                                     [projectCommands, id] { projectCommands->requestCompleteProject(id); }),
                   "view-complete-project"));
    }
    return out;
}

void ViewActionsMenu::prepare() {
    menu_.setEntries(entries(selection_, context_, logbook_, trash_, projects_));
}

// Compares yes or no, not the entries: when one more item becomes ready to sweep while sweeping is
// already offered, true meets true and nothing is emitted.
void ViewActionsMenu::follow() {
    const bool has = hasActions();
    if (has == hadActions_)
        return;
    // Stored before the signal, so a slot that leads back into follow() compares with the new
    // value and does not signal again.
    hadActions_ = has;
    emit changed();
}

} // namespace vorlenk

#include "moc_ViewActionsMenu.cpp"
