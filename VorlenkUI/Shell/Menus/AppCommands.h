#pragma once

#include "VorlenkUI/Model/CommandID.h"
#include "VorlenkUI/Shell/AppStores.h"
#include "VorlenkUI/Shell/Menus/AppMenuItem.h"
#include "VorlenkUI/Shell/Menus/CommandHooks.h"

#include <optional>

namespace vorlenk {

// The menus of the main window's menu bar, in order: File, Edit, View, Task, Tag, Collection, Review,
// Logbook, Trash and Help. Each command entry takes its title and shortcut from the command catalogue and is
// enabled by its own condition over the window's stores; choosing it goes through the command layer or
// the navigation. The menus hold no state: every call builds them afresh from the stores, and an entry
// whose command does not exist yet in this window is left out rather than shown dead. The items of the
// application menu of other desktops sit where this desktop expects them: Settings and Quit end the File
// menu, About ends the Help menu. Main thread only.
class AppCommands {
public:
    AppCommands(AppStores& stores, CommandHooks hooks) : stores_(&stores), hooks_(std::move(hooks)) {}

    std::vector<AppMenu> menus() const;
    // The enabled entry, at any depth, whose id is given; none when there is none or it is disabled.
    std::optional<AppMenuItem> item(const QString& id) const;
    // Runs the entry with that id when it is enabled; true when it ran.
    bool trigger(const QString& id) const;
    // The first enabled entry in menu order whose shortcut is the given portable key sequence, run;
    // true when one ran. A disabled entry lets the key pass on.
    bool triggerShortcut(const QString& keySequence) const;

    const CommandHooks& hooks() const { return hooks_; }

private:
    AppMenu fileMenu() const;
    AppMenu editMenu() const;
    // Undo and Redo, named after the steps they would take back or do again, and a separator.
    std::vector<AppMenuItem> undoItems() const;
    // Every row of the page shown (Ctrl+A).
    AppMenuItem selectAll() const;
    AppMenu viewMenu() const;
    AppMenu taskMenu() const;
    AppMenu tagMenu() const;
    AppMenu collectionMenu() const;
    AppMenu reviewMenu() const;
    AppMenu logbookMenu() const;
    AppMenu trashMenu() const;
    AppMenu helpMenu() const;

    AppMenuItem command(CommandID id, bool enabled, std::function<void()> action) const;
    // The submenu of the selected tag's possible parents; without a selected tag, the catalogue's plain
    // entry, disabled.
    AppMenuItem moveTagToParent(const std::optional<ID<Tag>>& tag) const;

    AppStores* stores_;
    CommandHooks hooks_;
};

} // namespace vorlenk
