#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace vorlenk {

// One entry of a menu of the menu bar as the window shows it: a command, a toggle, a submenu or a
// separator, with its title, shortcut, enabled state and what choosing it does. The id names the entry
// within its menu bar: a command's catalogue name, or the entry's own name ("sweep.currentView").
struct AppMenuItem {
    enum class Kind { command, toggle, submenu, separator };

    Kind kind = Kind::command;
    QString id;
    QString title;
    // Portable key sequence text ("Ctrl+Shift+N"); empty without a shortcut.
    QString keySequence;
    // The shortcut as shown beside the title.
    QString shortcutText;
    bool enabled = true;
    bool checked = false;
    std::vector<AppMenuItem> children;
    std::function<void()> action;

    static AppMenuItem separator() {
        return AppMenuItem{Kind::separator, {}, {}, {}, {}, false, false, {}, {}};
    }

    // Everything but the action.
    bool sameAs(const AppMenuItem& other) const;
};

// One menu of the menu bar.
struct AppMenu {
    QString id;
    QString title;
    std::vector<AppMenuItem> items;

    bool sameAs(const AppMenu& other) const;
};

} // namespace vorlenk
