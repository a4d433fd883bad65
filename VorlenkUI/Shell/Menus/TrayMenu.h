#pragma once

#include "VorlenkUI/Shell/AppStores.h"
#include "VorlenkUI/Shell/Menus/AppMenuItem.h"
#include "VorlenkUI/Shell/Menus/CommandHooks.h"

#include <functional>

namespace vorlenk {

// The menu of the application's tray item: Quick Entry (always into the Inbox, with the global hot key
// beside it), a way back to the main window, the Inbox and Today lists with their counts, and Quit,
// since with the tray item shown a closed window leaves the program running. Built afresh from the
// stores on every call. Main thread only.
class TrayMenu {
public:
    struct Hooks {
        // Shows the quick-entry panel with the Inbox as destination.
        std::function<void()> quickEntryInbox;
        std::function<QuickEntryShortcut()> quickEntryShortcut;
        // Brings the main window forward.
        std::function<void()> presentMainWindow;
        // Quits the program; no Quit entry without it.
        std::function<void()> quit;
    };

    TrayMenu(AppStores& stores, Hooks hooks) : stores_(&stores), hooks_(std::move(hooks)) {}

    std::vector<AppMenuItem> items() const;
    // "Inbox (3)".
    static QString listTitle(GtdList list, qint64 count);
    // What the desktop's tray host shows and reads out for the item.
    static QString label();

private:
    AppStores* stores_;
    Hooks hooks_;
};

} // namespace vorlenk
