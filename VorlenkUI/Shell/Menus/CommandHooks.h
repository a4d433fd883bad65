#pragma once

#include "VorlenkUI/Model/QuickEntryShortcut.h"

#include <QString>
#include <functional>

namespace vorlenk {

// What the menus need from the application beyond the window's stores. A hook left empty leaves its
// entry out of the menus, so nothing a user can reach does nothing.
struct CommandHooks {
    // Opens the Settings window on its Account tab.
    std::function<void()> openAccount;
    // Hides the quick-entry panel when it is visible, shows it otherwise.
    std::function<void()> toggleQuickEntry;
    // The shortcut the Quick Entry entry shows: the global hot key's.
    std::function<QuickEntryShortcut()> quickEntryShortcut;
    std::function<bool()> isQuickEntryVisible;
    // When present, a New Window entry follows the New entries.
    std::function<void()> newWindow;
    // Shows the About panel.
    std::function<void()> showAbout;
    // When present, a Check for Updates entry follows About, enabled while the updater says a check may
    // start now.
    std::function<void()> checkForUpdates;
    std::function<bool()> canCheckForUpdates;
    // Opens the Settings window.
    std::function<void()> openSettings;
    // Quits the application.
    std::function<void()> quit;
    // The clipboard the Edit menu's Cut, Copy and Paste use: the text a paste takes, and handing text
    // over. Both present, the Edit menu offers them.
    std::function<QString()> readClipboard;
    std::function<void(const QString&)> writeClipboard;
};

} // namespace vorlenk
