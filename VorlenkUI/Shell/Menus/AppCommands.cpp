/*
 * Builds the menu bar's whole content as plain values and runs its entries by id or by key. Every
 * call to menus() reads the stores again, so titles, checks and enabled states are those of that
 * moment. Lookup goes through the same path: item() and triggerShortcut() build the menus, find()
 * walks them past disabled entries, and the action of the match is run. Actions hold references to
 * the stores and not copies, so the stores must outlive the items. Some actions act on a target
 * taken at build time, others look it up when run.
 */
#include "VorlenkUI/Shell/Menus/AppCommands.h"

#include "Platform/Undo/UndoManager.h"
#include "VorlenkUI/Commands/Actions/KeyboardActionCommands.h"
#include "VorlenkUI/Commands/Actions/PageListModels.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/CollectionCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/LogbookCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/MoveToTrashCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/ProjectCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/SidebarItemCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TagCommands.h"
#include "VorlenkUI/Commands/Actions/SidebarItems/TrashViewCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ClipboardCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/ConversionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/CreationCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/EditingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/FlagCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/HeadingCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SelectionCommands.h"
#include "VorlenkUI/Commands/Actions/Tasks/SubtaskCommands.h"
#include "VorlenkUI/Commands/Add/NewTaskPlacement.h"
#include "VorlenkUI/ListMenus/ListMenus.h"
#include "VorlenkUI/ListModel/ListModel.h"
#include "VorlenkUI/Model/KeyCommands.h"
#include "VorlenkUI/Model/UiText.h"
#include "VorlenkUI/Shell/Pages/WindowPageStores.h"
#include "VorlenkUI/Sidebar/SidebarMenus.h"
#include "VorlenkUI/Tags/TagMoveToParentMenu.h"

#include <QKeySequence>
#include <QPointer>
#include <algorithm>

namespace vorlenk {
namespace {

using Kind = AppMenuItem::Kind;

// Separators only between entries: none first, last or twice in a row, so a left-out entry leaves no gap.
std::vector<AppMenuItem> tidy(std::vector<AppMenuItem> items) {
    // [separator, Cut, separator, separator, Find, separator] comes out as [Cut, separator, Find]:
    // the first is dropped as nothing is kept yet, the fourth as it follows another, the last by
    // the pop at the end. Only this level is looked at, so a submenu's children need a call of
    // their own.
    std::vector<AppMenuItem> kept;
    for (AppMenuItem& item : items) {
        if (item.kind == Kind::separator && (kept.empty() || kept.back().kind == Kind::separator))
            continue;
        kept.push_back(std::move(item));
    }
    // The loop can't know that a separator is the last one, so one may still stand at the end. An
    // empty list, or one of separators alone, has nothing left to pop.
    if (!kept.empty() && kept.back().kind == Kind::separator)
        kept.pop_back();
    return kept;
}

// Every menu of the bar is made here, so builders may add separators freely around optional groups
// and leave the tidying to this step.
AppMenu menu(const char* id, const char* key, const char* title, std::vector<AppMenuItem> items) {
    return AppMenu{QString::fromLatin1(id), uiText(key, title), tidy(std::move(items))};
}

// For entries that are not in the command catalogue, or whose id is worked out at run time. The id
// is a Latin-1 literal, so callers with a QString id pass "" and set the id afterwards.
AppMenuItem plain(const char* id, QString title, QString keySequence, QString shortcutText, bool enabled,
                  std::function<void()> action) {
    // The fields are filled by position: after enabled come checked and the children, then the
    // action. A field added to AppMenuItem in between shifts every such list in these builders.
    return AppMenuItem{Kind::command,
                       QString::fromLatin1(id),
                       std::move(title),
                       std::move(keySequence),
                       std::move(shortcutText),
                       enabled,
                       false,
                       {},
                       std::move(action)};
}

// Depth first, in menu order, and the first match wins. A disabled entry is never found, and a
// disabled submenu hides all its children. A submenu itself is never offered to match, only what
// is in it. The result points into the given list and is valid only while that list lives
// unchanged.
const AppMenuItem* find(const std::vector<AppMenuItem>& items,
                        const std::function<bool(const AppMenuItem&)>& match) {
    for (const AppMenuItem& item : items) {
        if (item.kind == Kind::separator || !item.enabled)
            continue;
        if (item.kind == Kind::submenu) {
            if (const AppMenuItem* found = find(item.children, match))
                return found;
            continue;
        }
        if (match(item))
            return &item;
    }
    return nullptr;
}

// A list menu's entries as menu-bar entries. The bar runs an entry by its id, so each gets its path
// ("moveTo/3/1"); a section becomes its title, unselectable, over its entries.
void appendListMenu(std::vector<AppMenuItem>& out, const MenuEntry& entry, const QString& path,
                    bool enabled) {
    // A disabled parent disables everything under it, however deep, as this value is passed down
    // to the children.
    const bool on = enabled && entry.enabled;
    switch (entry.kind) {
    case MenuEntry::Kind::divider:
        out.push_back(AppMenuItem::separator());
        return;
    case MenuEntry::Kind::button:
        out.push_back(plain("", entry.title, {}, {}, on, entry.run));
        out.back().id = path;
        return;
    case MenuEntry::Kind::section:
        out.push_back(AppMenuItem::separator());
        out.push_back(plain("", entry.title, {}, {}, false, {}));
        out.back().id = path;
        // The index counts every child, dividers too, so an id tells the entry's place in the
        // source list and not its place among the selectable ones. With path "moveTo/3", the
        // children [button, divider, button] give the buttons "moveTo/3/0" and "moveTo/3/2".
        for (size_t i = 0; i < entry.children.size(); ++i)
            appendListMenu(out, entry.children[i], path + QLatin1Char('/') + QString::number(i), on);
        out.push_back(AppMenuItem::separator());
        return;
    case MenuEntry::Kind::submenu: {
        AppMenuItem submenu{Kind::submenu, path, entry.title, {}, {}, on, false, {}, {}};
        for (size_t i = 0; i < entry.children.size(); ++i)
            appendListMenu(submenu.children, entry.children[i], path + QLatin1Char('/') + QString::number(i),
                           on);
        // Sections put a separator on both sides of themselves, so two in a row leave a pair
        // between them and one at each end. menu() tidies only the top level, so the submenu is
        // tidied here.
        submenu.children = tidy(std::move(submenu.children));
        out.push_back(std::move(submenu));
        return;
    }
    }
}

// The sidebar's Today Slot menu in the menu bar: the plan in the slot is checked.
std::vector<AppMenuItem> todaySlotItems(const std::vector<SidebarMenuEntry>& entries,
                                        WorkspaceActions& actions) {
    std::vector<AppMenuItem> items;
    for (const SidebarMenuEntry& entry : entries) {
        if (entry.divider) {
            items.push_back(AppMenuItem::separator());
            continue;
        }
        // Copied out of the entry because the action runs long after the list of entries is gone.
        const QString command = entry.command;
        AppMenuItem item = plain("", entry.title, {}, {}, entry.enabled,
                                 [&actions, command] { SidebarMenus::runTodaySlot(command, actions); });
        item.id = QStringLiteral("todaySlot/") + command;
        // Only the checked entry becomes a toggle; the others stay plain commands. Choosing either
        // kind runs the same todaySlot command.
        if (entry.checked) {
            item.kind = Kind::toggle;
            item.checked = true;
        }
        items.push_back(std::move(item));
    }
    return tidy(std::move(items));
}

// Paired by position with the first six of allAppViews: the command at index i shows the view at
// index i. A change of order in one list needs the same change in the other, or a command opens
// the wrong view. Trash is not among them and gets its own entry in viewMenu().
constexpr std::array<CommandID, 6> viewCommands{CommandID::showLists,       CommandID::showTags,
                                                CommandID::showForecast,    CommandID::showReview,
                                                CommandID::showCollections, CommandID::showLogbook};
// Paired by position with allGtdLists in the same way, so both lists must keep the same order.
constexpr std::array<CommandID, 7> listCommands{
    CommandID::goInbox,   CommandID::goToday,      CommandID::goUpcoming, CommandID::goAnytime,
    CommandID::goSomeday, CommandID::goWaitingFor, CommandID::goDelegated};

} // namespace

// Title and keys come from the catalogue, and the id is the raw value of the command. An entry the
// catalogue marks as not implemented stays disabled whatever the caller passes, so a caller that
// must decide alone sets enabled again on the result.
AppMenuItem AppCommands::command(CommandID id, bool enabled, std::function<void()> action) const {
    QuickEntryShortcut shortcut = QuickEntryShortcut::standard();
    // Only quick entry has a shortcut that can differ from the standard one. It is asked for on
    // each build, so a changed shortcut shows in the next one.
    if (id == CommandID::quickEntry && hooks_.quickEntryShortcut)
        shortcut = hooks_.quickEntryShortcut();
    const KeyCommand entry = KeyCommands::command(id, shortcut);
    return AppMenuItem{Kind::command,
                       toRaw(id),
                       entry.title(),
                       entry.keySequence(),
                       entry.shortcutText(),
                       entry.isImplemented && enabled,
                       false,
                       {},
                       std::move(action)};
}

// The order here is the order of the bar and also of the search: when two enabled entries share an
// id or a key, the one in the earlier menu wins.
std::vector<AppMenu> AppCommands::menus() const {
    return {fileMenu(),       editMenu(),   viewMenu(),    taskMenu(),  tagMenu(),
            collectionMenu(), reviewMenu(), logbookMenu(), trashMenu(), helpMenu()};
}

std::vector<AppMenuItem> AppCommands::undoItems() const {
    // The step's name follows the command ("Undo Complete"); the menu is the same on every page, so
    // undo does not depend on a task list being on screen.
    const QPointer<UndoManager> manager = stores_->actions().handler().undoManager();
    // "Undo" with the step "Complete" gives "Undo Complete"; with an empty step name the title
    // stays "Undo", without a space at its end.
    const auto named = [](const QString& command, const QString& step) {
        return step.isEmpty() ? command : command + u' ' + step;
    };
    // The action keeps the QPointer, which turns null if the manager is destroyed, and asks
    // canUndo() again, as the stack may have changed since the menu was built. In either case the
    // action then does nothing.
    AppMenuItem undo = command(CommandID::undo, manager && manager->canUndo(), [manager] {
        if (manager && manager->canUndo())
            manager->undo();
    });
    AppMenuItem redo = command(CommandID::redo, manager && manager->canRedo(), [manager] {
        if (manager && manager->canRedo())
            manager->redo();
    });
    // Without a manager both entries stay in the menu, disabled and with their plain titles, so
    // the menu keeps its shape.
    if (manager) {
        undo.title = named(undo.title, manager->undoActionName());
        redo.title = named(redo.title, manager->redoActionName());
    }
    // The separator closes the group; editMenu() adds its own entries after it.
    return {std::move(undo), std::move(redo), AppMenuItem::separator()};
}

AppMenu AppCommands::editMenu() const {
    QuickFindStore& quickFind = stores_->quickFind();
    const AppMenuItem find = command(CommandID::find, true, [&quickFind] { quickFind.toggle(); });
    std::vector<AppMenuItem> items = undoItems();
    // Without the clipboard hooks text editing is the focused field's own; Find is the window's.
    if (!hooks_.readClipboard || !hooks_.writeClipboard) {
        // The short form of the menu is Undo, Redo, a separator and Find. Both hooks are needed
        // for the long form, as Cut and Copy write the clipboard and Paste reads it.
        items.push_back(find);
        return menu("edit", "menu.edit", "Edit", std::move(items));
    }
    WorkspaceActions& actions = stores_->actions();
    // Copy and Cut act on the selected tasks (or the open one); with none they leave the clipboard alone.
    const bool hasTargets = !actions.targetTasks().empty();
    // The hooks are copied into the actions, so a built item does not reach back into this object
    // when it runs.
    const auto write = hooks_.writeClipboard;
    const auto read = hooks_.readClipboard;
    const std::vector<AppMenuItem> clipboard{
        plain("cut", uiText("menu.cut", "Cut"), QStringLiteral("Ctrl+X"), QStringLiteral("Ctrl+X"),
              hasTargets,
              [&actions, write] {
                  if (const std::optional<QString> text = actions.clipboard().cutTasks())
                      write(*text);
              }),
        plain("copy", uiText("menu.copy", "Copy"), QStringLiteral("Ctrl+C"), QStringLiteral("Ctrl+C"),
              hasTargets,
              [&actions, write] {
                  if (const std::optional<QString> text = actions.clipboard().copyTasks())
                      write(*text);
              }),
        // Pastes on the page on screen, an empty one too; a clipboard of blanks pastes nothing.
        plain("paste", uiText("menu.paste", "Paste"), QStringLiteral("Ctrl+V"), QStringLiteral("Ctrl+V"),
              actions.creation().canCreateTask(),
              [&actions, read] {
                  // Read when Paste is chosen and not when the menu is built, so the text is the
                  // clipboard's current one. The trimmed copy serves only the test; the text is
                  // pasted with its blanks kept.
                  const QString text = read();
                  if (!text.trimmed().isEmpty())
                      actions.creation().pasteTasks(text);
              }),
        selectAll(),
        AppMenuItem::separator(),
        find,
    };
    // Copied in rather than moved, since the list is const. The finished order is Undo, Redo,
    // separator, Cut, Copy, Paste, Select All, separator, Find.
    items.insert(items.end(), clipboard.begin(), clipboard.end());
    return menu("edit", "menu.edit", "Edit", std::move(items));
}

AppMenuItem AppCommands::selectAll() const {
    WorkspaceActions& actions = stores_->actions();
    AppStores* stores = stores_;
    // Serves only the question of whether anything can be selected. It dies with this call, so the
    // action makes another from the stores pointer and selects on the page shown at that moment.
    WindowPageStores pages(*stores_);
    // An open editor's fields take Ctrl+A for their own text; the rows wait until it closes.
    const bool enabled = !stores_->navigation().expandedTaskId() && actions.keyboard().canSelectAll(pages);
    return plain("selectAll", uiText("menu.selectAll", "Select All"), QStringLiteral("Ctrl+A"),
                 QStringLiteral("Ctrl+A"), enabled, [&actions, stores] {
                     WindowPageStores shown(*stores);
                     actions.keyboard().selectAll(shown);
                 });
}

AppMenu AppCommands::fileMenu() const {
    WorkspaceActions& actions = stores_->actions();
    // These entries are in the menu in every build. Projects, areas, tags and collections can be
    // made from any page, while a new task or header depends on what the current page allows.
    std::vector<AppMenuItem> items{
        command(CommandID::newTask, actions.creation().canCreateTask(),
                [&actions] {
                    actions.creation().newTask(NewTaskPlacement{NewTaskPlacement::BeforeSelection{}});
                }),
        command(CommandID::newProject, true, [&actions] { actions.sidebarItems().newProject(std::nullopt); }),
        command(CommandID::newArea, true, [&actions] { actions.projects().newArea(); }),
        command(CommandID::newHeader, actions.headings().canAddHeader(),
                [&actions] { actions.headings().newHeader(); }),
        command(CommandID::newTag, true, [&actions] { actions.tags().newTag(); }),
        command(CommandID::newCollection, true, [&actions] { actions.collections().newCollection(); }),
    };
    // A hook that is not set leaves its entry out together with its separator, rather than showing
    // it disabled.
    if (hooks_.newWindow) {
        items.push_back(AppMenuItem::separator());
        items.push_back(
            plain("newWindow", uiText("menu.newWindow", "New Window"), {}, {}, true, hooks_.newWindow));
    }
    if (hooks_.toggleQuickEntry) {
        items.push_back(AppMenuItem::separator());
        items.push_back(command(CommandID::quickEntry, true, hooks_.toggleQuickEntry));
    }
    // A null account store leaves the entry out. With a store, the entry shows but is enabled only
    // for an account workspace that is online.
    if (AccountStore* account = stores_->account()) {
        items.push_back(AppMenuItem::separator());
        items.push_back(command(CommandID::syncNow, account->isAccountWorkspace() && account->isOnline(),
                                [account] { account->startSyncNow(); }));
    }
    if (AttachmentsStore* attachments = stores_->attachments()) {
        // Only an account workspace that can reach its server has anything to download.
        AccountStore* account = stores_->account();
        // The attachments store can be there without an account store, so the pointer is tested
        // first; the entry is then shown but disabled.
        const bool reachable = account && account->isAccountWorkspace() && account->isOnline();
        items.push_back(command(CommandID::downloadAttachments,
                                reachable && attachments->hasServerAttachments(),
                                [attachments] { attachments->startDownloadAll(); }));
    }
    // Added whether or not an account or settings entry follows. If none does, it meets the
    // separator before Quit or stands last, and tidy() in menu() drops the extra one.
    items.push_back(AppMenuItem::separator());
    if (hooks_.openAccount)
        items.push_back(command(CommandID::account, true, hooks_.openAccount));
    if (hooks_.openSettings)
        items.push_back(plain("settings", uiText("menu.settings", "Settings\u2026"), QStringLiteral("Ctrl+,"),
                              QStringLiteral("Ctrl+,"), true, hooks_.openSettings));
    if (hooks_.quit) {
        items.push_back(AppMenuItem::separator());
        items.push_back(plain("quit", uiText("menu.quit", "Quit Vorlenk"), QStringLiteral("Ctrl+Q"),
                              QStringLiteral("Ctrl+Q"), true, hooks_.quit));
    }
    return menu("file", "menu.file", "File", std::move(items));
}

AppMenu AppCommands::viewMenu() const {
    NavigationStore& navigation = stores_->navigation();
    WorkspaceActions& actions = stores_->actions();
    AppStores& stores = *stores_;
    std::vector<AppMenuItem> items;
    // The view is copied into each action; holding the loop's variable by reference would leave
    // every action pointing at something gone.
    for (size_t i = 0; i < viewCommands.size(); ++i) {
        const AppView view = allAppViews[i];
        items.push_back(command(viewCommands[i], true, [&navigation, view] { navigation.show(view); }));
    }
    // Search opens quick find (and leaves it open when it is open); Trash is on while Trash is shown, and
    // turning it off leaves Trash shown: another view is chosen to leave it.
    QuickFindStore& quickFind = stores_->quickFind();
    items.push_back(plain("viewMenuSearch", uiText("viewMenu.search", "Search"), {}, {}, true, [&quickFind] {
        if (!quickFind.isPresented())
            quickFind.setPresented(true);
    }));
    // The action tests the view again when it runs, so choosing Trash while it is shown does
    // nothing, and the check is set from the shown view on the next build.
    AppMenuItem trash = plain("viewMenuTrash", uiText("view.trash", "Trash"), {}, {}, true, [&navigation] {
        if (navigation.shownView() != AppView::trash)
            navigation.show(AppView::trash);
    });
    trash.kind = Kind::toggle;
    trash.checked = navigation.shownView() == AppView::trash;
    items.push_back(std::move(trash));
    items.push_back(command(CommandID::previousView, true, [&navigation] { navigation.stepView(false); }));
    items.push_back(command(CommandID::nextView, true, [&navigation] { navigation.stepView(true); }));
    items.push_back(AppMenuItem::separator());
    // Whether there is a page to go back to comes from the history, but the step itself goes
    // through the stores object, as does the one forward.
    items.push_back(
        command(CommandID::goBack, stores_->history().canGoBack(), [&stores] { stores.goBack(); }));
    items.push_back(
        command(CommandID::goForward, stores_->history().canGoForward(), [&stores] { stores.goForward(); }));
    items.push_back(AppMenuItem::separator());
    for (size_t i = 0; i < listCommands.size(); ++i) {
        const GtdList list = allGtdLists[i];
        items.push_back(command(listCommands[i], true, [&navigation, list] { navigation.showList(list); }));
    }
    items.push_back(AppMenuItem::separator());

    // The details toggle names an area on an area page and a project elsewhere; the ids are taken now.
    const ListModel::Context model = actions.pages().listContext();
    // Starts as a disabled entry without an action, and stays so on a page with neither a project
    // nor an area, so the menu keeps its length. The id is replaced, so the entry is run as
    // "details" and not by the command's own id.
    AppMenuItem details = command(CommandID::toggleProjectDetails, false, {});
    details.id = QStringLiteral("details");
    details.kind = Kind::toggle;
    // A project takes precedence: with both a project and an area in the context, the project's
    // details are toggled. Only a page with an area and no project gets the area's title.
    if (!model.projectId && model.areaId) {
        // Copied out of the optional, so the action toggles the area the menu named even if the
        // page has changed by then. The project branch does the same.
        const ID<Area> area = *model.areaId;
        details.title = uiText("menu.areaDetails", "Area Details");
        details.enabled = true;
        details.checked = navigation.isAreaDetailsExpanded(area);
        details.action = [&actions, area] { actions.sidebarItems().toggleAreaDetails(area); };
    } else if (model.projectId) {
        const ID<Project> project = *model.projectId;
        details.enabled = true;
        details.checked = navigation.isProjectDetailsExpanded(project);
        details.action = [&actions, project] { actions.projects().toggleProjectDetails(project); };
    }
    items.push_back(std::move(details));

    // Collapse and expand share one test, whether there is a scope to fold, and differ only in the
    // flag they pass to foldAll().
    const bool folds = actions.subtasks().foldAllScope().has_value();
    items.push_back(command(CommandID::collapseAll, folds, [&actions] { actions.subtasks().foldAll(true); }));
    items.push_back(command(CommandID::expandAll, folds, [&actions] { actions.subtasks().foldAll(false); }));
    items.push_back(command(CommandID::exitAreaFocus, navigation.focusedAreaId().has_value(),
                            [&navigation] { navigation.exitAreaFocus(); }));
    // The submenu's list is tidied by todaySlotItems() itself. The submenu has no action; only its
    // entries can be run, each by an id such as "todaySlot/" followed by its command.
    items.push_back(AppMenuItem{Kind::submenu,
                                QStringLiteral("todaySlot"),
                                uiText("menu.todaySlot", "Today Slot"),
                                {},
                                {},
                                true,
                                false,
                                todaySlotItems(SidebarMenus::todaySlot(actions.store()), actions),
                                {}});
    return menu("view", "menu.view", "View", std::move(items));
}

AppMenu AppCommands::taskMenu() const {
    NavigationStore& navigation = stores_->navigation();
    WorkspaceActions& actions = stores_->actions();
    // A hook that is not set counts as quick entry not being visible. Edit then depends on a
    // selection and on no task being open already.
    const bool quickEntryVisible = hooks_.isQuickEntryVisible && hooks_.isQuickEntryVisible();
    const bool selection = actions.hasTaskSelection();
    // Stays enabled without targets; the targets read below decide only the check mark.
    AppMenuItem flag = command(CommandID::flag, true, [&actions] { actions.flags().flagSelection(); });
    // Checked while everything it acts on is flagged.
    const std::vector<TaskItem> targets = actions.targetTasks();
    // The empty test is needed because all_of is true for an empty list, which would show the
    // entry checked with nothing to act on. Two targets with one flagged leave it unchecked.
    flag.kind = Kind::toggle;
    flag.checked =
        !targets.empty() && std::ranges::all_of(targets, [](const TaskItem& task) { return task.isFlagged; });
    std::vector<AppMenuItem> items{
        command(CommandID::complete, true, [&actions] { actions.selection().completeSelection(); }),
        std::move(flag),
        command(CommandID::edit, selection && !navigation.expandedTaskId() && !quickEntryVisible,
                [&actions] { actions.editing().editSelectedTask(); }),
        AppMenuItem::separator(),
    };
    // A list local to this call, so each action below takes its own copy of the kind and not a
    // reference into it.
    const std::pair<CommandID, EditorPopover::Kind> popovers[] = {
        {CommandID::when, EditorPopover::Kind::when},
        {CommandID::deadline, EditorPopover::Kind::deadline},
        {CommandID::addTags, EditorPopover::Kind::tags},
        {CommandID::repeatTask, EditorPopover::Kind::recurrence}};
    for (const auto& [id, kind] : popovers)
        items.push_back(command(id, true, [&actions, kind = kind] { actions.openPopover(kind); }));
    // With no targets given, both act on the targets of the moment they are chosen.
    appendListMenu(items, ListMenus::moveTo(actions, actions.moves()), QStringLiteral("moveTo"), true);
    appendListMenu(items, ListMenus::addToPlan(actions, actions.plans()), QStringLiteral("addToPlan"), true);
    // Tests the selection itself, where the flag's check reads targetTasks().
    items.push_back(command(CommandID::convertToProject, selection,
                            [&actions] { actions.conversion().convertSelectionToProject(); }));
    items.push_back(AppMenuItem::separator());
    // The plan is worked out here only to learn whether indenting is possible. The action takes no
    // plan along and calls indent() afresh.
    items.push_back(command(CommandID::indent, actions.subtasks().indentPlan().has_value(),
                            [&actions] { actions.subtasks().indent(); }));
    items.push_back(command(CommandID::outdent, true, [&actions] { actions.subtasks().outdent(); }));
    items.push_back(
        command(CommandID::addSubtask, actions.creation().addSubtaskTarget().has_value(), [&actions] {
            // Looked up again: the target may have gone since the menu was built.
            if (const auto target = actions.creation().addSubtaskTarget())
                actions.creation().addSubtask(*target);
        }));
    // Unlike the subtask entry above, this target is taken once and kept: the action toggles the
    // task the menu showed it for, even if the selection has moved since.
    const auto subtasksOf = actions.subtasks().subtaskToggleTarget();
    AppMenuItem subtasks = command(CommandID::showSubtasks, subtasksOf.has_value(), [&actions, subtasksOf] {
        if (subtasksOf)
            actions.subtasks().toggleSubtasks(*subtasksOf);
    });
    subtasks.kind = Kind::toggle;
    // The toggle alone decides, whatever the catalogue says.
    subtasks.enabled = subtasksOf.has_value();
    // The optional is tested first, so without a target the entry is unchecked and nothing is
    // dereferenced.
    subtasks.checked = subtasksOf && navigation.isTaskExpanded(*subtasksOf);
    items.push_back(std::move(subtasks));
    items.push_back(AppMenuItem::separator());
    items.push_back(command(CommandID::delete_, true, [&actions] { actions.trashing().deleteSelection(); }));
    return menu("task", "menu.task", "Task", std::move(items));
}

AppMenu AppCommands::tagMenu() const {
    NavigationStore& navigation = stores_->navigation();
    WorkspaceActions& actions = stores_->actions();
    TagsStore& tags = stores_->tags();
    // The Tags page's own selection while it is shown: from another view a tag's entries would act on a
    // tag the person cannot see there. Taken now and kept by the actions.
    const std::optional<ID<Tag>> tag =
        navigation.shownView() == AppView::tags ? navigation.selectedTagId() : std::nullopt;
    // The entries that need a tag dereference the optional without a test of their own. They rely
    // on being disabled when there is none, since find() passes over disabled entries; code that
    // runs an action by another way must look at enabled first.
    return menu(
        "tag", "menu.tag", "Tag",
        {command(CommandID::goToTags, true, [&navigation] { navigation.show(AppView::tags); }),
         AppMenuItem::separator(),
         command(CommandID::newChildTag, tag.has_value(),
                 [&actions, tag] { actions.tags().newChildTag(*tag); }),
         command(CommandID::renameTag, tag.has_value(),
                 [&navigation, tag] { navigation.setRenamingItem(SidebarItem::tag(*tag)); }),
         moveTagToParent(tag),
         command(CommandID::setTagColour, tag.has_value(), [&tags, tag] { tags.setColourPickerTagId(tag); }),
         AppMenuItem::separator(), command(CommandID::deleteTag, tag.has_value(), [&actions, tag] {
             actions.tags().confirmDeleteTag(*tag);
         })});
}

AppMenuItem AppCommands::moveTagToParent(const std::optional<ID<Tag>>& tag) const {
    // Without a tag there are no parents to list, so a plain disabled command stands in the
    // submenu's place, with the catalogue's title and id.
    if (!tag)
        return command(CommandID::moveTagToParent, false, [] {});
    WorkspaceActions& actions = stores_->actions();
    AppMenuItem submenu{Kind::submenu,
                        TagMoveToParentMenu::accessibleIdentifier(),
                        TagMoveToParentMenu::title(),
                        {},
                        {},
                        true,
                        false,
                        {},
                        {}};
    for (const TagMoveToParentMenu::Entry& entry :
         TagMoveToParentMenu::entries(stores_->store().tagTree(), *tag)) {
        if (entry.kind == TagMoveToParentMenu::Entry::Kind::separator) {
            submenu.children.push_back(AppMenuItem::separator());
            continue;
        }
        // A parent with the raw id "abc" gives "tag-parent-abc". The entry without a parent takes
        // the fixed id "tags.topLevel".
        const QString id = entry.parentId ? QStringLiteral("tag-parent-") + entry.parentId->rawValue
                                          : QStringLiteral("tags.topLevel");
        // Both the tag and its new parent are copied, so the action moves the tag this list was
        // made for. An empty parent is passed on as it is.
        const ID<Tag> moved = *tag;
        const std::optional<ID<Tag>> parent = entry.parentId;
        AppMenuItem item = plain("", entry.title, {}, {}, entry.enabled,
                                 [&actions, moved, parent] { actions.tags().setTagParent(moved, parent); });
        item.id = id;
        submenu.children.push_back(std::move(item));
    }
    return submenu;
}

AppMenu AppCommands::collectionMenu() const {
    NavigationStore& navigation = stores_->navigation();
    WorkspaceActions& actions = stores_->actions();
    // Read from the collection actions whatever view is shown, and held by both entries below. As
    // in the tag menu, the dereference relies on the entry being disabled without a collection.
    const std::optional<ID<TaskCollection>> collection = actions.collections().selectedCollectionId();
    return menu(
        "collection", "menu.collection", "Collection",
        {command(CommandID::goToCollections, true, [&navigation] { navigation.show(AppView::collections); }),
         AppMenuItem::separator(),
         command(CommandID::editCollection, collection.has_value(),
                 [&actions, collection] { actions.collections().editCollection(*collection); }),
         AppMenuItem::separator(),
         command(CommandID::deleteCollection, collection.has_value(),
                 [&actions, collection] { actions.collections().confirmDeleteCollection(*collection); })});
}

AppMenu AppCommands::reviewMenu() const {
    NavigationStore& navigation = stores_->navigation();
    WorkspaceActions& actions = stores_->actions();
    ReviewStore& review = stores_->review();
    const bool onReview = navigation.shownView() == AppView::review;
    // The project to mark: the Review page's selection there, elsewhere the project whose page is shown.
    // Taken now, so the entry marks what the menu showed it for.
    const std::optional<ID<Project>> project =
        onReview ? review.selectedProjectId() : actions.pages().listContext().projectId;
    // On the Review page the mark moves on to the project that followed; elsewhere it only marks.
    std::function<void()> mark = [&review] { review.markReviewed(); };
    // Off the Review page the id is copied into the action. With no project there either, the
    // first action is left in place, but its entry is disabled and so is not run.
    if (!onReview && project)
        mark = [&actions, id = *project] { actions.selection().markReviewed(id); };
    // Stepping needs the Review page as well as a neighbour in that direction: 1 asks for the next
    // project and -1 for the previous one. On the first project of several, for instance, only
    // Next can be enabled.
    return menu(
        "review", "menu.review", "Review",
        {command(CommandID::goToReview, true, [&navigation] { navigation.show(AppView::review); }),
         AppMenuItem::separator(), command(CommandID::markReviewed, project.has_value(), mark),
         AppMenuItem::separator(),
         command(CommandID::nextReviewProject, onReview && review.canStep(1), [&review] { review.step(1); }),
         command(CommandID::previousReviewProject, onReview && review.canStep(-1),
                 [&review] { review.step(-1); })});
}

AppMenu AppCommands::logbookMenu() const {
    NavigationStore& navigation = stores_->navigation();
    WorkspaceActions& actions = stores_->actions();
    LogbookStore& logbook = stores_->logbook();
    // One answer serves two entries: with nothing to sweep in the widest scope, the whole options
    // submenu is disabled too, and find() then passes over its children whatever their own state.
    const bool sweeps = actions.logbook().canSweep(LogbookSweepScope::all);
    AppMenuItem options{Kind::submenu,
                        QStringLiteral("sweep.options"),
                        uiText("sweep.options", "Sweep Options"),
                        {},
                        {},
                        sweeps,
                        false,
                        {},
                        {}};
    // Only the two narrower scopes: the entry above already sweeps everything.
    options.children.push_back(plain("sweep.currentView", uiText("sweep.currentView", "Current View"), {}, {},
                                     actions.logbook().canSweep(LogbookSweepScope::currentView), [&actions] {
                                         actions.logbook().sweepCompleted(LogbookSweepScope::currentView);
                                     }));
    options.children.push_back(
        plain("sweep.olderThanWeek", uiText("sweep.olderThanWeek", "Completed over 1 Week Ago"), {}, {},
              actions.logbook().canSweep(LogbookSweepScope::olderThanWeek),
              [&actions] { actions.logbook().sweepCompleted(LogbookSweepScope::olderThanWeek); }));
    // The selection counts only while the Logbook is on screen, so a selection left behind on that
    // page can't be restored from another view.
    const bool restores = navigation.shownView() == AppView::logbook && logbook.hasSelection();
    return menu("logbook", "menu.logbook", "Logbook",
                {command(CommandID::goToLogbook, true, [&navigation] { navigation.show(AppView::logbook); }),
                 AppMenuItem::separator(),
                 command(CommandID::sweepCompleted, sweeps,
                         [&actions] { actions.logbook().sweepCompleted(LogbookSweepScope::all); }),
                 std::move(options), AppMenuItem::separator(),
                 command(CommandID::restoreFromLogbook, restores, [&actions, &logbook] {
                     // The neighbour is read while the selected rows are still on the page.
                     const std::optional<QString> next = logbook.rowAfterSelection();
                     // The restore comes between reading the neighbour and selecting it. The
                     // selection is then replaced by that one row, or emptied when no row
                     // followed, so it does not keep the ids of the restored rows.
                     actions.logbook().restoreFromLogbook(logbook.selection());
                     logbook.setSelectedRowIds(next ? QSet<QString>{*next} : QSet<QString>{});
                 })});
}

AppMenu AppCommands::trashMenu() const {
    NavigationStore& navigation = stores_->navigation();
    WorkspaceActions& actions = stores_->actions();
    // The three entries that act on trashed items need the Trash page on screen; only the one that
    // opens it works from elsewhere. The two that delete for good go through a confirm call and
    // not straight to the deletion.
    const bool onTrash = navigation.shownView() == AppView::trash;
    const bool selected = onTrash && actions.trashView().hasTrashSelection();
    return menu("trash", "menu.trash", "Trash",
                {command(CommandID::showTrash, true, [&navigation] { navigation.show(AppView::trash); }),
                 AppMenuItem::separator(),
                 command(CommandID::restoreFromTrash, selected,
                         [&actions] { actions.trashView().restoreFromTrash(); }),
                 command(CommandID::deletePermanently, selected,
                         [&actions] { actions.trashView().confirmDeletePermanently(); }),
                 AppMenuItem::separator(),
                 command(CommandID::emptyTrash, onTrash && actions.trashView().canEmptyTrash(),
                         [&actions] { actions.trashView().confirmEmptyTrash(); })});
}

AppMenu AppCommands::helpMenu() const {
    NavigationStore& navigation = stores_->navigation();
    std::vector<AppMenuItem> items{command(CommandID::keyboardShortcuts, true, [&navigation] {
        navigation.presentation().setKeyboardShortcutsPresented(true);
    })};
    if (hooks_.showAbout) {
        items.push_back(AppMenuItem::separator());
        items.push_back(
            plain("about", uiText("menu.about", "About Vorlenk"), {}, {}, true, hooks_.showAbout));
    }
    if (hooks_.checkForUpdates) {
        // A missing canCheckForUpdates hook counts as no, so the entry shows but is disabled.
        const bool canCheck = hooks_.canCheckForUpdates && hooks_.canCheckForUpdates();
        // About and the update entry share one group. With both, the separator added for About
        // serves; without About the group still needs its own.
        if (!hooks_.showAbout)
            items.push_back(AppMenuItem::separator());
        items.push_back(plain("checkForUpdates", uiText("menu.checkForUpdates", "Check for Updates\u2026"),
                              {}, {}, canCheck, hooks_.checkForUpdates));
    }
    return menu("help", "menu.help", "Help", std::move(items));
}

// Returns a copy, as the menus built here are gone when the call ends. Nothing is returned for an
// unknown id, and nothing for a disabled entry or one inside a disabled submenu, so a caller can't
// tell these cases apart.
std::optional<AppMenuItem> AppCommands::item(const QString& id) const {
    const std::vector<AppMenu> all = menus();
    for (const AppMenu& menu : all)
        if (const AppMenuItem* found =
                find(menu.items, [&](const AppMenuItem& item) { return item.id == id; }))
            return *found;
    return std::nullopt;
}

// True means that an action was run, not that it changed anything: an action may test its target
// again and do nothing.
bool AppCommands::trigger(const QString& id) const {
    const auto found = item(id);
    // The menus were built a moment ago in item(), so the enabled state is judged now and not when
    // the person opened the menu.
    if (!found || !found->action)
        return false;
    found->action();
    return true;
}

bool AppCommands::triggerShortcut(const QString& keySequence) const {
    // An empty sequence must not go on: it names no key, and the entries without a shortcut are
    // skipped below for the same reason.
    if (keySequence.isEmpty())
        return false;
    // Compared as key sequences, not as text: the toolkit writes Super before Ctrl ("Meta+Ctrl+R"), the
    // catalogue after it.
    const QKeySequence pressed = QKeySequence::fromString(keySequence, QKeySequence::PortableText);
    // Kept in a local for the whole loop, because found points into it.
    const std::vector<AppMenu> all = menus();
    for (const AppMenu& menu : all)
        if (const AppMenuItem* found = find(menu.items, [&](const AppMenuItem& item) {
                // find() passes over disabled entries before this test, so an enabled entry
                // further on with the same keys can still take the press.
                return !item.keySequence.isEmpty() &&
                       QKeySequence::fromString(item.keySequence, QKeySequence::PortableText) == pressed;
            })) {
            // The first enabled match decides alone: if it has no action the search ends and the
            // press is reported as not handled.
            if (!found->action)
                return false;
            const auto action = found->action;
            action();
            return true;
        }
    return false;
}

} // namespace vorlenk
