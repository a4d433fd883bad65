#pragma once

#include <QString>
#include <QVariantMap>
#include <vector>

namespace vorlenk {

// One item of a sidebar menu as the view shows it: a button (its command, title, enabled state, check
// mark, destructive role and accessibility identifier), a submenu with its entries, or a divider.
struct SidebarMenuEntry {
    QString command;
    QString title;
    bool enabled = true;
    bool checked = false;
    bool destructive = false;
    bool divider = false;
    QString identifier;
    std::vector<SidebarMenuEntry> submenu;

    static SidebarMenuEntry separator() {
        SidebarMenuEntry entry;
        entry.divider = true;
        return entry;
    }
    // For the view: command, title, enabled, checked, destructive, divider, identifier, entries.
    QVariantMap toMap() const;

    bool operator==(const SidebarMenuEntry&) const = default;
};

} // namespace vorlenk
