/*
 * Turns a menu entry into a variant map the view reads by key, calling itself for each submenu
 * entry so that nested menus become nested maps.
 */
#include "VorlenkUI/Sidebar/SidebarMenuEntry.h"

#include <QVariantList>

namespace vorlenk {

QVariantMap SidebarMenuEntry::toMap() const {
    QVariantList entries;
    for (const SidebarMenuEntry& entry : submenu)
        entries << entry.toMap();
    // A plain button still carries "entries", as an empty list.
    return {
        {QStringLiteral("command"), command},         {QStringLiteral("title"), title},
        {QStringLiteral("enabled"), enabled},         {QStringLiteral("checked"), checked},
        {QStringLiteral("destructive"), destructive}, {QStringLiteral("divider"), divider},
        {QStringLiteral("identifier"), identifier},   {QStringLiteral("entries"), entries},
    };
}

} // namespace vorlenk
