#pragma once

#include "VorlenkUI/Model/SidebarItem.h"

#include <QString>
#include <vector>

namespace vorlenk {

class WorkspaceStore;

// One row of the window's plain sidebar: the item it selects, its title, its open-task count and how far
// it is indented (projects of an area sit one step in).
struct SidebarEntry {
    SidebarItem item;
    QString title;
    qint64 count = 0;
    int depth = 0;

    // The rows of the Lists view: the GTD lists, the projects without an area, then each area followed
    // by its projects, all in manual order.
    static std::vector<SidebarEntry> listsView(const WorkspaceStore& store);

    bool operator==(const SidebarEntry&) const = default;
};

} // namespace vorlenk
